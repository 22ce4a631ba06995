#include "help/instruction_pages.h"

#include <array>

namespace nivoru {
namespace {

constexpr HelpText kIntroduction[] = {
    {4, 1, 3, "    Introducción"},
    {6, 1, 1, "    El programa puede conjugar casi todos los verbos latinos. Se puede elegir"},
    {7, 1, 1, "  uno de los ejemplos o introducir un verbo con el teclado."},
    {8, 1, 1, "    En latín los verbos suelen tener tres temas; se pueden introducir todos,"},
    {9, 1, 1, "  o bien sólo uno o dos."},
    {11, 1, 1, "    A partir de esos datos se generan las formas que son posibles en teoría."},
    {12, 1, 1, "    Estas formas pueden no existir realmente (p.ej., no existe *sedeor)"},
    {14, 1, 1, "    Las distintas opciones se eligen con las teclas de flechas."},
    {16, 1, 1, "    Las formas verbales que no maneja el programa son las siguientes:"},
    {17, 1, 1, "   ·los temas de presente 'irregulares': sum, volo, fio, fero, eo, edo, inquam"},
    {18, 1, 1, "    (y tampoco los compuestos de sum: possum, prossum...)."},
    {19, 1, 1, "   ·los imperativos apocopados (dic, duc, fac...)"},
    {20, 1, 1, "   ·los participios de futuro excepcionales (nasciturus...)."},
    {23, 1, 3, "    Paradigmas de presente"},
    {25, 1, 1, "    Los temas verbales de presente se clasifican en cinco tipos. Esta opción"},
    {26, 1, 1, "  muestra la flexión de un ejemplo de cada tipo."},
    {27, 1, 1, "    Pulsando las teclas de flechas van apareciendo los siete 'tiempos'."},
    {28, 1, 1, "    Los temas de perfecto y supino tienen una única flexión."},
};

// The right-hand column lists example answers beside the items to be typed.
constexpr HelpText kEnteringAVerb[] = {
    {4, 1, 3, "    Introducir un verbo: "},
    {5, 1, 1, "       En un verbo activo hay que teclear:"},
    {5, 57, 1, "    Ejemplos"},
    {6, 1, 1, "  · 1ª persona singular del presente de indicativo"},
    {6, 57, 3, "    amo"},
    {7, 1, 1, "  · 1ª persona singular del perfecto de indicativo"},
    {7, 57, 3, "    amavi"},
    {8, 1, 1, "  · Supino"},
    {8, 57, 3, "    amatum"},
    {10, 1, 1, "       en un verbo deponente:"},
    {11, 1, 1, "  · 1ª persona singular del presente de indicativo"},
    {11, 57, 3, "    utor"},
    {12, 1, 1, "  · Nominativo sing. masc. del participio de perfecto"},
    {12, 57, 3, "    usus"},
    {14, 1, 1, "       en un semideponente:"},
    {15, 1, 1, "  · 1ª persona singular del presente de indicativo"},
    {15, 57, 3, "    gaudeo"},
    {16, 1, 1, "  · (nada)"},
    {16, 57, 1, "    <ENTER>"},
    {17, 1, 1, "  · Nominativo sing. masc. del participio de perfecto"},
    {17, 57, 3, "    gavisus"},
    {19, 1, 1, "    Al introducir el tema de presente casi siempre aparece un menú para"},
    {20, 1, 1, "  precisar el tipo flexivo."},
    {22, 1, 3, "    Elegir un ejemplo: "},
    {23, 1, 1, "    En vez de introducir una palabra, se puede escoger uno de los ejemplos."},
    {25, 1, 3, "    Configuración: "},
    {26, 1, 1, "    Permite cambiar las siguientes desinencias:"},
    {27, 1, 1, "    · 2ª singular media del tema de presente (-ris/-re)"},
    {28, 1, 1, "    · 3ª plural del perfecto de indicativo (-erunt/-ere)"},
};

constexpr HelpText kVerbOptions[] = {
    {4, 1, 1, "    Tras elegir o introducir una palabra, el menú presenta nuevas opciones:"},
    {6, 1, 3, "    Tema de presente"},
    {7, 1, 1, "    Se muestran cinco de los siete 'tiempos' del tema de presente."},
    {8, 1, 1, "    Para ver otros, se pulsan las teclas de flechas <-- y -->, con lo que los "},
    {9, 1, 1, "  siete 'tiempos' van rotando."},
    {10, 1, 1, "    Se muestran las formas de activa y pasiva; en deponentes sólo hay pasiva."},
    {12, 1, 3, "    Perfecto / Perfectos "},
    {13, 1, 1, "    Si hay perfecto activo, se muestran sus cinco 'tiempos'."},
    {14, 1, 1, "    En todos los casos aparecen (resumidas) las perífrasis de perfecto pasivo."},
    {15, 1, 1, "    Las flechas permiten cambiar género, número y persona de las perífrasis."},
    {17, 1, 3, "    Formas nominales "},
    {18, 1, 1, "    Se muestran las formas nominales agrupadas según el tema (presente,"},
    {19, 1, 1, "  perfecto, supino) sobre el que se forman."},
    {21, 1, 3, "    Perífrasis "},
    {22, 1, 1, "    Aparecen las perífrasis que se forman con los participios de perfecto y"},
    {23, 1, 1, "  futuro y con el adj. verbal en -ndus."},
    {24, 1, 1, "    Se muestran las formas de 1ª singular de género masculino."},
};

constexpr HelpText kCredits[] = {
    {4, 20, 3, "A C E R C A   D E L   P R O G R A M A"},
    {6, 1, 1, "    Nivoru es un conjugador de verbos latinos. A partir de los temas de un"},
    {7, 1, 1, "  verbo, o de uno de los ocho ejemplos, genera las formas que son posibles en"},
    {8, 1, 1, "  teoría: el tema de presente, el perfecto, las formas nominales y las"},
    {9, 1, 1, "  perífrasis, y muestra además los paradigmas de las cinco conjugaciones."},
    {11, 1, 1, "    Está pensado para estudiantes y profesores de latín que quieren ver de un"},
    {12, 1, 1, "  vistazo la flexión entera de un verbo."},
    {14, 1, 1, "    Las formas se construyen uniendo temas y desinencias, sin diccionario:"},
    {15, 1, 1, "  el programa no sabe si una forma está atestiguada. Las formas dudosas"},
    {16, 1, 1, "  conviene comprobarlas en una gramática."},
    {18, 1, 1, "    Los caracteres de la pantalla proceden de la fuente VGA de consola del"},
    {19, 1, 1, "  paquete console-setup de Debian y de GNU Unifont."},
    {21, 1, 1, "    Todo se maneja con el teclado: las flechas, los números, ENTER y ESC."},
};

}  // namespace

HelpPage helpPage(int number) {
  static const std::array<HelpPage, kHelpPageCount> kPages = {{
      {kIntroduction, true},
      {kEnteringAVerb, false},
      {kVerbOptions, false},
      {kCredits, true},
  }};
  return kPages[static_cast<std::size_t>(number - 1)];
}

}  // namespace nivoru

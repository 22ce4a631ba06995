// SPDX-License-Identifier: GPL-2.0-or-later
#include "help/instruction_pages.h"

#include <array>

#include "screen/palette.h"

namespace nivoru {
namespace {

constexpr int kText = colour::kText;
constexpr int kHeading = colour::kHeading;

constexpr HelpText kIntroduction[] = {
    {4, 1, kHeading, "    Introducción"},
    {6, 1, kText, "    El programa puede conjugar casi todos los verbos latinos. Se puede elegir"},
    {7, 1, kText, "  uno de los ejemplos o introducir un verbo con el teclado."},
    {8, 1, kText, "    En latín los verbos suelen tener tres temas; se pueden introducir todos,"},
    {9, 1, kText, "  o bien sólo uno o dos."},
    {11, 1, kText, "    A partir de esos datos se generan las formas que son posibles en teoría."},
    {12, 1, kText, "    Estas formas pueden no existir realmente (p.ej., no existe *sedeor)"},
    {14, 1, kText, "    Las distintas opciones se eligen con las teclas de flechas."},
    {16, 1, kText, "    Las formas verbales que no maneja el programa son las siguientes:"},
    {17, 1, kText,
     "   ·los temas de presente 'irregulares': sum, volo, fio, fero, eo, edo, inquam"},
    {18, 1, kText, "    (y tampoco los compuestos de sum: possum, prossum...)."},
    {19, 1, kText, "   ·los imperativos apocopados (dic, duc, fac...)"},
    {20, 1, kText, "   ·los participios de futuro excepcionales (nasciturus...)."},
    {23, 1, kHeading, "    Paradigmas de presente"},
    {25, 1, kText, "    Los temas verbales de presente se clasifican en cinco tipos. Esta opción"},
    {26, 1, kText, "  muestra la flexión de un ejemplo de cada tipo."},
    {27, 1, kText, "    Pulsando las teclas de flechas van apareciendo los siete 'tiempos'."},
    {28, 1, kText, "    Los temas de perfecto y supino tienen una única flexión."},
};

// The right-hand column lists example answers beside the items to be typed.
constexpr HelpText kEnteringAVerb[] = {
    {4, 1, kHeading, "    Introducir un verbo: "},
    {5, 1, kText, "       En un verbo activo hay que teclear:"},
    {5, 57, kText, "    Ejemplos"},
    {6, 1, kText, "  · 1ª persona singular del presente de indicativo"},
    {6, 57, kHeading, "    amo"},
    {7, 1, kText, "  · 1ª persona singular del perfecto de indicativo"},
    {7, 57, kHeading, "    amavi"},
    {8, 1, kText, "  · Supino"},
    {8, 57, kHeading, "    amatum"},
    {10, 1, kText, "       en un verbo deponente:"},
    {11, 1, kText, "  · 1ª persona singular del presente de indicativo"},
    {11, 57, kHeading, "    utor"},
    {12, 1, kText, "  · Nominativo sing. masc. del participio de perfecto"},
    {12, 57, kHeading, "    usus"},
    {14, 1, kText, "       en un semideponente:"},
    {15, 1, kText, "  · 1ª persona singular del presente de indicativo"},
    {15, 57, kHeading, "    gaudeo"},
    {16, 1, kText, "  · (nada)"},
    {16, 57, kText, "    <ENTER>"},
    {17, 1, kText, "  · Nominativo sing. masc. del participio de perfecto"},
    {17, 57, kHeading, "    gavisus"},
    {19, 1, kText, "    Al introducir el tema de presente casi siempre aparece un menú para"},
    {20, 1, kText, "  precisar el tipo flexivo."},
    {22, 1, kHeading, "    Elegir un ejemplo: "},
    {23, 1, kText, "    En vez de introducir una palabra, se puede escoger uno de los ejemplos."},
    {25, 1, kHeading, "    Configuración: "},
    {26, 1, kText, "    Permite cambiar las siguientes desinencias:"},
    {27, 1, kText, "    · 2ª singular media del tema de presente (-ris/-re)"},
    {28, 1, kText, "    · 3ª plural del perfecto de indicativo (-erunt/-ere)"},
};

constexpr HelpText kVerbOptions[] = {
    {4, 1, kText, "    Tras elegir o introducir una palabra, el menú presenta nuevas opciones:"},
    {6, 1, kHeading, "    Tema de presente"},
    {7, 1, kText, "    Se muestran cinco de los siete 'tiempos' del tema de presente."},
    {8, 1, kText, "    Para ver otros, se pulsan las teclas de flechas <-- y -->, con lo que los "},
    {9, 1, kText, "  siete 'tiempos' van rotando."},
    {10, 1, kText, "    Se muestran las formas de activa y pasiva; en deponentes sólo hay pasiva."},
    {12, 1, kHeading, "    Perfecto / Perfectos "},
    {13, 1, kText, "    Si hay perfecto activo, se muestran sus cinco 'tiempos'."},
    {14, 1, kText,
     "    En todos los casos aparecen (resumidas) las perífrasis de perfecto pasivo."},
    {15, 1, kText, "    Las flechas permiten cambiar género, número y persona de las perífrasis."},
    {17, 1, kHeading, "    Formas nominales "},
    {18, 1, kText, "    Se muestran las formas nominales agrupadas según el tema (presente,"},
    {19, 1, kText, "  perfecto, supino) sobre el que se forman."},
    {21, 1, kHeading, "    Perífrasis "},
    {22, 1, kText, "    Aparecen las perífrasis que se forman con los participios de perfecto y"},
    {23, 1, kText, "  futuro y con el adj. verbal en -ndus."},
    {24, 1, kText, "    Se muestran las formas de 1ª singular de género masculino."},
};

constexpr HelpText kCredits[] = {
    {4, 20, kHeading, "A C E R C A   D E L   P R O G R A M A"},
    {6, 1, kText, "    Nivoru es un conjugador de verbos latinos. A partir de los temas de un"},
    {7, 1, kText, "  verbo, o de uno de los ocho ejemplos, genera las formas que son posibles en"},
    {8, 1, kText, "  teoría: el tema de presente, el perfecto, las formas nominales y las"},
    {9, 1, kText, "  perífrasis, y muestra además los paradigmas de las cinco conjugaciones."},
    {11, 1, kText, "    Está pensado para estudiantes y profesores de latín que quieren ver de un"},
    {12, 1, kText, "  vistazo la flexión entera de un verbo."},
    {14, 1, kText, "    Las formas se construyen uniendo temas y desinencias, sin diccionario:"},
    {15, 1, kText, "  el programa no sabe si una forma está atestiguada. Las formas dudosas"},
    {16, 1, kText, "  conviene comprobarlas en una gramática."},
    {18, 1, kText, "    Los caracteres de la pantalla proceden de la fuente VGA de consola del"},
    {19, 1, kText, "  paquete console-data de Debian (default8x16)."},
    {21, 1, kText, "    Todo se maneja con el teclado: las flechas, los números, ENTER y ESC."},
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

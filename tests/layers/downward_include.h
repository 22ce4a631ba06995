// A widget using the layers below it: the layer check lets it through.
#include <vector>

#include "engine/verb_state.h"
#include "screen/text.h"

// Building the step report, in a module of its own that the program loads the
// first time it builds a report: the exact replay needs GMP, whose library
// would otherwise be loaded with the program at start.
#include "postup/Zostavenie.h"

extern "C" [[gnu::visibility("default")]] void zorvik_zostav_postup(const zorvik::TZberPostupu* zber,
                                                                    zorvik::TPostup* postup) {
    *postup = zorvik::ZostavPostup(*zber);
}

// A window compared with its description as compiled into the program: every control of the
// described class, in its place among the others, in the described font, colours and visibility,
// showing the described text; each property the description gives is checked here or by a test
// named here, and the window holds nothing undescribed.
#pragma once

#include <vcl/Forms.h>

void ExpectBuiltAsDescribed(TForm* Form, const char* ResourceName);

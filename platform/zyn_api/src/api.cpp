// A Windows DLL exports the inline members of a class only if one of its sources sees the class.

#include "zyn/api.h"

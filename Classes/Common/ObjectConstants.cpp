// The constants live inline in the header, so that they are ready before the
// static initialisation of any unit that reads them; this unit only makes sure
// that the header stands on its own.
#include "Common/ObjectConstants.h"

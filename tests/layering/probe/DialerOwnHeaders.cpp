// Compiled as the dialer window's sources are: its own header and those of the cores
// it links are there.
#include "AddressRecord.h"
#include "ModemDialer.h"
#include "ModuleWindow.h"
#include "Phonelst.h"

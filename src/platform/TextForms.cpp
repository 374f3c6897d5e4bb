#include "TextForms.h"

#pragma once

// The Qt implementations of the services main() hands every window.
#include "QtClipboard.h"
#include "QtDialogs.h"
#include "QtPrinter.h"
#include "QtSettingsStore.h"

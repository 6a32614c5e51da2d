// Compiles the generated form once on its own, so a broken form fails in this library.
#include "mainwindow/form/ap_mainwindow_form.h"

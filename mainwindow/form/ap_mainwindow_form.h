#pragma once

#include "ui_mainwindow.h"

#pragma once

namespace ApGlobals {
namespace Ui {

// Index of a program that the main program starts as a separate process.
enum PluginType {
    UpdaterPlugin = 0,
    ConverterPlugin = 1,
    RecorderPlugin = 2,
    PlayerPlugin = 3,
    ChecksumPlugin = 4,
    LocatorPlugin = 7,
    CompanionPlugin = 8,
    ImageGrabberPlugin = 9
};

} // namespace Ui
} // namespace ApGlobals

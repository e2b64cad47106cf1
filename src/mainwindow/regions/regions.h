/*
 * Declares a function for each part of the window and gathers the tables they return into one
 * array, so that the whole set of controls comes from a single call.
 */
#pragma once

#include "mainwindow/control_rows.h"

namespace vek::regions {

Region connectionBar();
Region serialAndTimers();
Region leftPanel();
Region operatingPanel();
Region settingsPage();
Region makerGroup();
Region communicationPage();
Region jogBar();
Region teachAllPage();
Region changeOnePage();
Region factoryPage();

// A new region needs its call in this list and a higher array size. The left panel stands before
// the operating panel, whose outer frame lies inside it.
inline std::array<Region, 11> all() {
    return {connectionBar(), serialAndTimers(), leftPanel(),         operatingPanel(),
            settingsPage(),  makerGroup(),      communicationPage(), jogBar(),
            teachAllPage(),  changeOnePage(),   factoryPage()};
}

} // namespace vek::regions

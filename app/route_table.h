// Which screen opens at each place of the routes (state/routes.h): the wiring's half of the
// table, since the screens sit above the routes that they call.
#pragma once

// Gives every place its screen's scene-creation function; start-up runs it before the first
// screen.
void installRouteTable();

/*
 * Points each place of state/routes.h at the createScene function of its screen. Only function
 * pointers are handed over here, so this step builds no scene. createFirstScene asks for the main
 * menu by its place alone, so this has to run before it.
 */
#include "app/route_table.h"

#include "activities/facespa/SpaView.h"
#include "activities/legspa/LagSpaView.h"
#include "activities/makeover/Boy_Dressup.h"
#include "activities/makeover/Dressup.h"
#include "activities/makeover/MakeupView.h"
#include "activities/photo/CameraView.h"
#include "screens/Level_screen.h"
#include "screens/Main_screen.h"
#include "state/routes.h"

void installRouteTable() {
  using routes::Place;
  routes::setRoute(Place::MainMenu, &Main_screen::createScene);
  routes::setRoute(Place::Levels, &Level_screen::createScene);
  routes::setRoute(Place::FaceSpa, &SpaView::createScene);
  routes::setRoute(Place::LegSpa, &LagSpaView::createScene);
  routes::setRoute(Place::Makeup, &MakeupView::createScene);
  routes::setRoute(Place::GirlDressup, &Dressup::createScene);
  routes::setRoute(Place::BoyDressup, &Boy_Dressup::createScene);
  routes::setRoute(Place::Photo, &CameraView::createScene);
}

/*
 * Defines the variables the screens share with their start values, a way to put them all back, and
 * a key builder.
 */
#include "state/globals.h"

#include <cstdio>

int whichLevel = 1;
int sound = 1;
bool isIphone5 = false;
int TOTAL_SHEET = 9;
HintHelper* hint = nullptr;
int adreq_PanelID = 0;
int adreq_ItemID = 0;

int Hair_var = 1;
int EyeLash_var = 1;
int EyeShadow_var = 1;
int Blush_Var = 1;
int Lips_var = 1;
int Earing_var = 1;
int Eyeball_var = 0;
int necklash_var = 1;
int Dress_var = 1;
int shoks_var = 1;
int Shooes_var = 1;
int Glass_var = 1;
int Sirt_var = 1;
int Pent_var = 1;
int Tie_var = 1;
int Coat_var = 1;
int BoyShooe_var = 1;

// Repeats the initial values above by hand, so a variable added or changed there needs the same
// here.
void resetGlobals() {
  whichLevel = 1;
  sound = 1;
  isIphone5 = false;
  TOTAL_SHEET = 9;
  hint = nullptr;
  adreq_PanelID = 0;
  adreq_ItemID = 0;
  Hair_var = EyeLash_var = EyeShadow_var = Blush_Var = Lips_var = Earing_var = 1;
  Eyeball_var = 0;
  necklash_var = Dress_var = shoks_var = Shooes_var = Glass_var = 1;
  Sirt_var = Pent_var = Tie_var = Coat_var = BoyShooe_var = 1;
}

std::string keyFor(const char* family, int n) {
  char buf[96];
  // `family` is a printf format that takes one int: "x%d" with 7 gives "x7". Text beyond 95
  // characters is cut off.
  std::snprintf(buf, sizeof buf, family, n);
  return buf;
}

// The state that crosses screens: plain globals, forgotten when the app closes, and the texts of
// the keys kept in the settings store.
#pragma once

class HintHelper;

extern int
    whichLevel;    // level picked on the level screen, then the running activity's reward context
extern int sound;  // background music switch: non-zero on, 0 off
extern bool isIphone5;     // alternative layout flag, set at start-up
extern int TOTAL_SHEET;    // highest atlas index (atlases 0..TOTAL_SHEET are loaded)
extern HintHelper* hint;   // the leg spa's hint overlay while that screen runs
extern int adreq_PanelID;  // item panel of the latest tap on a locked dress-up item
extern int adreq_ItemID;   // item index 0..9 within that panel

// Item selections: the number of the chosen item of each category (1 = the first item).
extern int Hair_var;
extern int EyeLash_var;
extern int EyeShadow_var;
extern int Blush_Var;
extern int Lips_var;
extern int Earing_var;
extern int Eyeball_var;
extern int necklash_var;
extern int Dress_var;
extern int shoks_var;
extern int Shooes_var;
extern int Glass_var;
extern int Sirt_var;
extern int Pent_var;
extern int Tie_var;
extern int Coat_var;
extern int BoyShooe_var;

// Puts every global back to its launch value (a new process does this by itself; tests call it).
void resetGlobals();

// Settings keys. A key with "%d" is a family formatted with one decimal integer.
namespace keys {
inline constexpr const char* kIsFirstRun = "isfirstrun";
inline constexpr const char* kHairLocked = "isHair%dLocked";
inline constexpr const char* kDressLocked = "isDress%dLocked";
inline constexpr const char* kShoksLocked = "isShoks%dLocked";
inline constexpr const char* kShoesLocked = "isShoes%dLocked";
inline constexpr const char* kGlassLocked = "isGlass%dLocked";
// The girl dress-up's lock families, by item panel (adreq_PanelID): hair, dresses, socks, shoes,
// glasses.
inline constexpr const char* kDressupLockFamilies[] = {kHairLocked, kDressLocked, kShoksLocked,
                                                       kShoesLocked, kGlassLocked};
inline constexpr const char* kToolLocked = "level%d_tool_Locked";
inline constexpr const char* kLevel1ToolLocked = "level1_tool_Locked";
inline constexpr const char* kAdScaleRatio = "adScaleRatio";
inline constexpr const char* kIsRequestedHint = "isRequestedHint";
inline constexpr const char* kTotalHint = "totalHint";
}  // namespace keys

#include <string>
// Formats a key family with one number: keyFor("isHair%dLocked", 3) == "isHair3Locked".
std::string keyFor(const char* family, int n);

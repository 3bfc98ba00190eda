// The application object: the game's single entry point from the engine. It loads the atlases,
// sets up the view, starts the music, writes the stored defaults and shows the first screen; it
// also pauses and resumes the game when the app goes to the background and comes back.
#pragma once

#include <string>

struct SurfaceAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class QuillmereApp {
 public:
  // The drawing surface the game asks for, before the view exists.
  SurfaceAttributes surfaceAttributes() const { return {}; }
  // Surface set-up: hands the attributes to the engine; the platform calls it before it opens
  // the view.
  void initSurface() const;
  // The start-up sequence; start-up never fails.
  bool applicationDidFinishLaunching();
  // Cancels the touches in progress (each screen's own cancel), stops the frame loop, then
  // pauses the music and every looped effect still playing.
  void applicationDidEnterBackground();
  // Restarts the frame loop, resumes the music if the music switch is on, and the looped effects
  // the background paused.
  void applicationWillEnterForeground();
  // Sets the alternative-layout flag and starts the first screen.
  void checkDevice();
};

// The window name of the view.
inline constexpr const char* kWindowName = "Quillmere";

// Registers every frame of a frame list, cut from a texture: the texture file first, the frame
// list second.
void addTextures(const std::string& textureFile, const std::string& frameListFile);

// The scene `checkDevice` starts: the main menu once it exists.
namespace eng {
class Scene;
}
eng::Scene* createFirstScene();

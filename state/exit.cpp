/*
 * Keeps the status for a later read; it is 0 until endGame sets it.
 */
#include "state/exit.h"

#include "base/log.h"
#include "scene/director.h"

namespace {
int g_status = 0;
}

void endGame(int status) {
  g_status = status;
  eng::trace("exit %d", status);
  eng::Director::instance().end();
}

int exitStatus() {
  return g_status;
}

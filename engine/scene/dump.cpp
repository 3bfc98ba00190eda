/*
 * Writes a node and its descendants as text, handing each finished line to the caller's function
 * before going down to the children.
 */
#include "scene/dump.h"

#include <cmath>
#include <cstdio>

#include "scene/node.h"

namespace eng {

std::string dumpNumber(double v) {
  char buf[64];
  double r = std::round(v);
  // The nearness test makes 2.004 print as 2 and -0.001 as 0, while 1.5 prints as 1.50. The bound
  // of 1e15 keeps the cast within the range of long long; larger values take the other branch.
  if (std::fabs(v - r) < 0.005 && std::fabs(r) < 1e15) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(r));
  } else {
    std::snprintf(buf, sizeof buf, "%.2f", v);
  }
  return buf;
}

namespace {
void dumpNode(Node* n, int depth, const std::function<void(std::string)>& out) {
  std::string line = "@ ";
  line.append(static_cast<std::size_t>(depth) * 2, ' ');
  line += n->kind();
  line += " \"" + n->resourceName() + "\"";  // "" when the node shows no frame or file
  Vec2 p = n->getPosition();
  line += " pos=(" + dumpNumber(p.x) + "," + dumpNumber(p.y) + ")";
  line += " scale=(" + dumpNumber(n->getScaleX()) + "," + dumpNumber(n->getScaleY()) + ")";
  line += " rot=" + dumpNumber(n->getRotation());
  line += " opacity=" + std::to_string(n->getOpacity());
  line += std::string(" visible=") + (n->isVisible() ? "1" : "0");
  line += " tag=" + std::to_string(n->getTag());
  line += " z=" + std::to_string(n->getLocalZOrder());
  line += " actions=" + std::to_string(n->getNumberOfRunningActions());
  out(line);
  // Children follow their parent one level deeper, which adds two spaces to their lines.
  for (Node* c : n->sortedChildren()) dumpNode(c, depth + 1, out);
}
}  // namespace

void dumpTree(Node* root, const std::function<void(std::string)>& writeLine) {
  if (root) dumpNode(root, 0, writeLine);
}

}  // namespace eng

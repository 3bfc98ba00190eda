// A text dump of a node tree, one line per node, depth first in drawing order:
//   @ <two spaces per depth><kind> "<resource>" pos=(x,y) scale=(sx,sy) rot=r opacity=o
//     visible=0|1 tag=t z=z actions=n
// (one line; the resource part only when the node has one). Whole numbers print without
// decimals, others with two.
#pragma once

#include <functional>
#include <string>

namespace eng {

class Node;

void dumpTree(Node* root, const std::function<void(std::string)>& writeLine);
// A number as the dump prints it.
std::string dumpNumber(double v);

}  // namespace eng

// Every action and easing, for code that uses many of them.
#pragma once

#include "actions/action.h"
#include "actions/action_manager.h"
#include "actions/animate.h"
#include "actions/basic_actions.h"
#include "actions/composite_actions.h"
#include "actions/ease.h"

/*
 * Holds the one shared set of answers, built on first use.
 */
#include "host/answers.h"

HostAnswers& hostAnswers() {
  static HostAnswers answers;
  return answers;
}

#include <cstdio>

#include "Version.h"

int main() {
  std::printf("nightkeep %s\n", NIGHTKEEP_VERSION);
  return 0;
}

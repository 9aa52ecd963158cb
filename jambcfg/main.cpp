#include <iostream>
#include <string>
#include <vector>

#include "jambcfg/tool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return jambcfg::RunJambcfg(args, std::cin, std::cout);
}

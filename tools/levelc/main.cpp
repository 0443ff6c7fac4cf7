// levelc <source folder> <levels folder>
// Compiles every level source <source folder>/*.txt into
// <levels folder>/<name>.lev. Any fault is reported as "<file>:<line>: <what>"
// and makes the run fail. After a clean run the levels folder holds exactly
// the compiled levels and nothing else.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "tools/levelc/level_source.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: levelc <source folder> <levels folder>\n");
    return 2;
  }
  const fs::path sources = argv[1];
  const fs::path output = argv[2];
  std::error_code ec;
  fs::create_directories(output, ec);
  if (ec) {
    std::fprintf(stderr, "%s: cannot be created\n", output.string().c_str());
    return 1;
  }

  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(sources, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  if (ec) {
    std::fprintf(stderr, "%s: cannot be listed\n", sources.string().c_str());
    return 1;
  }
  std::sort(files.begin(), files.end());

  int failures = 0;
  std::set<std::string> made;
  for (const fs::path& file : files) {
    std::string error;
    if (!tools::CompileLevelFile(file.string(), output.string(), error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failures;
      continue;
    }
    made.insert(file.stem().string() + ".lev");
  }
  if (failures > 0) {
    std::fprintf(stderr, "levelc: %d level source(s) refused\n", failures);
    return 1;
  }

  // Leave nothing else in the levels folder: no stale levels, no scraps.
  for (const auto& entry : fs::directory_iterator(output, ec))
    if (!made.count(entry.path().filename().string())) fs::remove_all(entry.path(), ec);
  std::printf("levelc: %zu levels compiled\n", made.size());
  return 0;
}

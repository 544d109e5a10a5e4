// Shows artists one moment of a compiled file.
#pragma once

#include <map>
#include <string>

#include "tools/compiler/compiler.h"

namespace vurna {

struct PreviewOptions {
  // Frame numbers or labels, by instance name or class. "once" stands for all play-once timelines
  // and "root" for the file's own. A library class shows only if it is named here.
  std::map<std::string, std::string> frames;
  bool showHidden = false;
  bool outlineHits = false;
};

void writePreview(const Compilation& compilation, const PreviewOptions& options,
                  const std::filesystem::path& png);

}  // namespace vurna

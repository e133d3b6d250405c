/*
 * Copies the colours of one pack onto the images by position, after checking the pack index.
 */
#include "ui/ImageColorSwitcher.h"

#include <fmt/format.h>

#include <cstddef>

#include "core/LogSystem.h"
#include "engine/ui/Image.h"

namespace Assets::Scripts::Entities::UIComponents {

void ImageColorSwitcher::SetColor(int colorIndex) {
  if (colorIndex < 0 || static_cast<std::size_t>(colorIndex) >= Colors.size()) {
    LogSystem::Log(fmt::format("ImageColorSwitcher: no colour pack {} of {}", colorIndex, Colors.size()),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
    return;
  }
  const ColorPack& pack = Colors[static_cast<std::size_t>(colorIndex)];
  // With three images and two colours, the error is logged, the first two images are painted and
  // the third keeps its colour. Surplus colours are ignored without a log entry.
  if (pack.colors.size() < Images.size()) {
    LogSystem::Log(fmt::format("ImageColorSwitcher: pack {} has {} colours for {} images", colorIndex,
                               pack.colors.size(), Images.size()),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
  }
  for (std::size_t i = 0; i < Images.size() && i < pack.colors.size(); ++i) {
    if (Images[i]) Images[i]->color = pack.colors[i];
  }
}

}  // namespace Assets::Scripts::Entities::UIComponents

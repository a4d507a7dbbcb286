#pragma once

namespace engine {
class CheckReport;
}  // namespace engine

// Rules for velmora-check.
namespace velmora {

/// The shape that the progression rules and the map expect of the world tour, and the texts of its items.
void CheckWorldTour(engine::CheckReport& p_report);

/// Every table has the same languages, every key is there once with a text in each, and the fonts can draw them.
void CheckTexts(engine::CheckReport& p_report);

}  // namespace velmora

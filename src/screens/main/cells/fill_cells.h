// For a fixed row of cells that shows a list of any length up to its own.
#pragma once

#include <vector>

#include "client/namespaces.h"
#include "engine/core/handle.h"

namespace UI {

// Gives each cell its element, and hides those that are left over.
template <class Cell, class List>
void FillCells(const std::vector<Handle<Cell>>& cells, const List& elements) {
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->Object().SetActive(i < elements.size());
    if (i < elements.size()) cells[i]->SetData(elements[i]);
  }
}

}  // namespace UI

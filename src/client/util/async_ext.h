// A loop whose steps may finish on a later frame.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace GameClient::AsyncExt {

using Next = std::function<void()>;

// Calls `block(item, next)` for one item at a time, moving on when the block calls `next`; after the last, `done`.
template <class Item, class Block>
void ForEachAsync(std::vector<Item> items, Block block, std::function<void()> done) {
  struct Loop : std::enable_shared_from_this<Loop> {
    Loop(std::vector<Item> items, Block block, std::function<void()> done)
        : items(std::move(items)), block(std::move(block)), done(std::move(done)) {}

    void Step() {
      if (index < items.size()) {
        block(items[index++], Next([self = this->shared_from_this()] { self->Step(); }));
      } else if (done) {
        std::exchange(done, nullptr)();
      }
    }

    std::vector<Item> items;
    Block block;
    std::function<void()> done;
    size_t index = 0;
  };
  std::make_shared<Loop>(std::move(items), std::move(block), std::move(done))->Step();
}

}  // namespace GameClient::AsyncExt

#pragma once

#include <functional>
#include <utility>
#include <vector>

// A widget's own event: the views raise it, the interface manager listens. Subscriptions are
// kept by a token so that a listener can leave without comparing functions. Raising works on a
// copy, so a handler may subscribe or unsubscribe while it runs.
template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = int;

  Token Subscribe(Handler handler) {
    const Token token = ++lastToken_;
    handlers_.emplace_back(token, std::move(handler));
    return token;
  }

  void Unsubscribe(Token token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
  }

  void Raise(Args... args) const {
    const auto handlers = handlers_;
    for (const auto& entry : handlers) entry.second(args...);
  }

  bool HasSubscribers() const { return !handlers_.empty(); }
  void Clear() { handlers_.clear(); }

 private:
  std::vector<std::pair<Token, Handler>> handlers_;
  Token lastToken_ = 0;
};

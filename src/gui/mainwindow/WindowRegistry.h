// The other windows of the main window, each made when it is first asked for and kept until
// the program ends:
//
//   registry.Add<TFrmOrbis>([this] { return new TFrmOrbis(store, engine, this); });
//   registry.Get<TFrmOrbis>().exec();     // made now, the first time
//   if (auto* w = registry.IfMade<TFrmOrbis>()) ...
//
// A factory may ask the registry for the windows its window works with.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <stdexcept>
#include <typeindex>

namespace orvelan {

class WindowRegistry {
public:
    template <class T>
    void Add(std::function<T*()> make) {
        Entry& e = entries_[std::type_index(typeid(T))];
        e.make = [make = std::move(make)]() -> QWidget* { return make(); };
    }

    template <class T>
    T& Get() {
        auto it = entries_.find(std::type_index(typeid(T)));
        if (it == entries_.end()) throw std::logic_error("no window registered for this type");
        Entry& e = it->second;
        if (!e.window) e.window = e.make();
        return *static_cast<T*>(e.window.data());
    }

    template <class T>
    T* IfMade() const {
        auto it = entries_.find(std::type_index(typeid(T)));
        return it == entries_.end() ? nullptr : static_cast<T*>(it->second.window.data());
    }

private:
    struct Entry {
        std::function<QWidget*()> make;
        QPointer<QWidget> window;
    };
    std::map<std::type_index, Entry> entries_;
};

}  // namespace orvelan

// A piece of the interface made when it is first needed instead of at start.
// Most runs never open a tool window, so its widgets, fonts and pictures are
// not paid for before the main window is painted; the model behind it exists
// from the start all the same, and the piece, once made, shows that model as
// if it had been there all along.
//
// Whoever only looks (is it shown? is there anything to refresh?) asks get(),
// which answers nullptr until it is made; whoever needs it uses Need(), -> or
// *, which make it first. Made is told of the new piece once, so that others
// that must reach it (the main window closing its tool windows) learn of it.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace zorvik::qt {

template <class T> class OnFirstUse {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    OnFirstUse() = default;
    explicit OnFirstUse(Factory make, std::function<void(T&)> made = {})
        : Make(std::move(make)), Made(std::move(made)) {}

    T* get() const noexcept { return Object.get(); }
    explicit operator bool() const noexcept { return Object != nullptr; }

    T& Need() {
        if (!Object) {
            Object = Make();
            if (Made) Made(*Object);
        }
        return *Object;
    }
    T* operator->() { return &Need(); }
    T& operator*() { return Need(); }

    // Makes it when `needed` says so, then brings it in line with its model
    // if it exists: what a refresh does for every such piece.
    void Refresh(bool needed) {
        if (needed) Need();
        if (Object) Object->Refresh();
    }

    void reset() noexcept { Object.reset(); }

private:
    Factory Make;
    std::function<void(T&)> Made;
    std::unique_ptr<T> Object;
};

} // namespace zorvik::qt

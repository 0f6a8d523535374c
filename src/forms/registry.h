// The screen registry: at most one live instance of each screen, created on first reference.
#pragma once

#include "forms/control.h"
#include "forms/errors.h"
#include "forms/form.h"
#include "forms/prompts.h"
#include "forms/random.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace forms {

class Control;

class ScreenRegistry {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    ScreenRegistry();
    ~ScreenRegistry();
    ScreenRegistry(const ScreenRegistry&) = delete;
    ScreenRegistry& operator=(const ScreenRegistry&) = delete;

    // The game's table of screens; a name added twice is a programmer error.
    void add(std::string name, Factory factory);
    bool isKnown(std::string_view name) const;
    const std::vector<std::string>& screenNames() const { return m_order; }

    // AutoLoad: a reference to a screen that is not live creates it (design values, hidden, load handler).
    Form& get(std::string_view name);
    // The live screen or null; never creates.
    Form* find(std::string_view name) const;
    bool isLive(std::string_view name) const { return find(name) != nullptr; }
    // Live screens in order of creation.
    std::vector<Form*> liveForms() const;
    // "SCREEN.FIELD": creates the screen if needed; an unknown field raises FieldError.
    Control& field(std::string_view path);
    // "SCREEN.FIELD" of a live screen, or null when the screen is not live or has no such field;
    // never creates a screen (the career file's save and the scenario runner's conditions look
    // without changing what is live).
    Control* findField(std::string_view path) const;

    void create(std::string_view name) { get(name); }
    void show(std::string_view name);
    void hide(std::string_view name);
    void enable(std::string_view name);
    void disable(std::string_view name);
    // Removes a live screen; its object is deleted only once the running handler has returned,
    // so a handler may destroy its own screen. Destroying never creates.
    void destroy(std::string_view name);
    // How recently each screen was shown, for stacking windows: larger is newer.
    std::uint64_t shownOrder(const Form& form) const;

    // Ends the program at once: inside a handler the rest of the handler does not run.
    void end();
    bool ended() const { return m_ended; }

    // Runs one event's handler to its end. Between handlers the program ends when no screen is live.
    // An exception from the handler passes on after the registry is tidied.
    void dispatch(const std::function<void()>& handler);
    // A handler is running (the view holds timer ticks back meanwhile).
    bool busy() const { return m_depth > 0; }

    Prompts& prompts();
    // The registry does not own the prompts; null restores the default that refuses every prompt.
    void setPrompts(Prompts* prompts);
    Random& random() { return m_random; }

    // Told after every handler and every change of the screens' states.
    void addObserver(std::function<void()> observer);

    // The registry that game code reaches through screen<T>(), prompts() and random().
    static ScreenRegistry& current();
    class Scope {
    public:
        explicit Scope(ScreenRegistry& registry);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ScreenRegistry* m_previous;
    };

private:
    struct Entry {
        Factory factory;
        std::unique_ptr<Form> live;
        std::uint64_t created = 0;
        std::uint64_t shown = 0;
    };
    Entry& entry(std::string_view name);
    const Entry* findEntry(std::string_view name) const;
    void notify();
    void settle();

    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> m_entries;
    std::vector<std::string> m_order;
    std::vector<std::unique_ptr<Form>> m_graveyard;
    std::uint64_t m_clock = 0;
    int m_depth = 0;
    bool m_ended = false;
    Prompts* m_prompts = nullptr;
    Random m_random;
    std::vector<std::function<void()>> m_observers;
};

// Thrown by end() inside a handler and caught by dispatch(); nothing else may catch it.
struct ProgramEnd {};

template <class T>
T& screen(std::string_view name) {
    Form& form = ScreenRegistry::current().get(name);
    // A screen is nearly always asked for by its own class, which one comparison of types confirms;
    // the general cast serves a base class and raises the error.
    if (typeid(form) == typeid(T)) {
        return static_cast<T&>(form);
    }
    return dynamic_cast<T&>(form);
}
// A field of any screen by "SCREEN.FIELD", as its own control type; creates the screen if needed.
// Areas reach each other's screens this way; a field of another type raises FieldError.
template <class T>
T& fieldAs(std::string_view path) {
    Control& control = ScreenRegistry::current().field(path);
    if (auto* typed = dynamic_cast<T*>(&control)) {
        return *typed;
    }
    throw FieldError(std::string(path) + " is not a field of the expected kind");
}

inline ScreenRegistry& registry() {
    return ScreenRegistry::current();
}
inline Random& random() {
    return ScreenRegistry::current().random();
}
inline Prompts& prompts() {
    return ScreenRegistry::current().prompts();
}

}  // namespace forms

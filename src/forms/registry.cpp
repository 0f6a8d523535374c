// The screen registry: creation on first reference, show and hide, deferred destruction, end of program.
#include "forms/registry.h"

#include "forms/assert.h"
#include "forms/control.h"
#include "forms/errors.h"

#include <algorithm>

namespace forms {

namespace {
// Builds screens on first reference, hands out references to them, and runs event handlers so that
// a screen destroyed in mid-handler stays in memory until the outermost handler has returned. A
// reference goes through get(), which calls the registered factory and then the load handler.
// destroy() moves the object to the graveyard, and settle() empties that when dispatch() unwinds
// to depth zero, then decides whether the program has ended. One counter, m_clock, stamps both
// creation and showing. This pointer names the registry that current() returns, and a Scope sets
// it.
ScreenRegistry* g_current = nullptr;

// Stands in when nobody has set prompts: a prompt then is a fault of the caller's set-up.
class RefusingPrompts : public Prompts {
public:
    void message(const std::string& text, const std::string&) override {
        throw ScriptError("unexpected message: " + text);
    }
    Answer question(const std::string& text, const std::string&, Icon, Answer) override {
        throw ScriptError("unexpected question: " + text);
    }
    std::optional<std::string> openFile(const std::string&) override {
        throw ScriptError("unexpected open-file dialog");
    }
};
RefusingPrompts g_refusing;
}  // namespace

ScreenRegistry::ScreenRegistry() = default;

ScreenRegistry::~ScreenRegistry() {
    // Screens go before the rest, since their destructors may still look at the registry; in the
    // order of their names, whatever the table's own order.
    std::vector<std::string> names = m_order;
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        // Every name in m_order has an entry, because add() fills both, so the lookup needs no
        // check.
        m_entries.find(name)->second.live.reset();
    }
    m_graveyard.clear();
    if (g_current == this) {
        g_current = nullptr;
    }
}

void ScreenRegistry::add(std::string name, Factory factory) {
    VELTRICK_ASSERT(!isKnown(name));
    // Copied here before the next line moves the string away; the other order would store an
    // emptied name.
    m_order.push_back(name);
    m_entries.emplace(std::move(name), Entry{std::move(factory), nullptr, 0, 0});
}

bool ScreenRegistry::isKnown(std::string_view name) const {
    return m_entries.find(name) != m_entries.end();
}

ScreenRegistry::Entry& ScreenRegistry::entry(std::string_view name) {
    auto found = m_entries.find(name);
    if (found == m_entries.end()) {
        throw FieldError("there is no screen " + std::string(name));
    }
    return found->second;
}

const ScreenRegistry::Entry* ScreenRegistry::findEntry(std::string_view name) const {
    auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr : &found->second;
}

Form& ScreenRegistry::get(std::string_view name) {
    Entry& slot = entry(name);
    if (!slot.live) {
        slot.live = slot.factory();
        // shownOrder() finds an entry through the form's own name, so that name must equal the
        // registered one.
        VELTRICK_ASSERT(slot.live && slot.live->name() == name);
        // If the factory throws, nothing is live and the next reference tries again. If the load
        // handler throws, the screen stays live and its load handler is not run a second time.
        slot.created = ++m_clock;
        // Live before the load handler runs, so the handler's own field references find it.
        Form& form = *slot.live;
        if (form.hasLoadHandler()) {
            form.Form_Load();
        }
        notify();
        // The load handler may have destroyed the screen again; a reference then sees a fresh one.
        if (!slot.live) {
            return get(name);
        }
    }
    return *slot.live;
}

Form* ScreenRegistry::find(std::string_view name) const {
    const Entry* slot = findEntry(name);
    return slot == nullptr ? nullptr : slot->live.get();
}

std::vector<Form*> ScreenRegistry::liveForms() const {
    std::vector<std::pair<std::uint64_t, Form*>> ordered;
    for (const auto& [name, slot] : m_entries) {
        if (slot.live) {
            ordered.emplace_back(slot.created, slot.live.get());
        }
    }
    // Creation stamps are unique, so the sort never falls back on comparing pointers.
    std::sort(ordered.begin(), ordered.end());
    std::vector<Form*> forms;
    for (auto& [created, form] : ordered) {
        forms.push_back(form);
    }
    return forms;
}

Control& ScreenRegistry::field(std::string_view path) {
    // The first dot splits the path: "A.B.C" means field "B.C" of screen "A".
    std::size_t dot = path.find('.');
    if (dot == std::string_view::npos) {
        throw FieldError("\"" + std::string(path) + "\" is not SCREEN.FIELD");
    }
    return get(path.substr(0, dot)).field(path.substr(dot + 1));
}

Control* ScreenRegistry::findField(std::string_view path) const {
    const std::size_t dot = path.find('.');
    if (dot == std::string_view::npos) {
        return nullptr;
    }
    const Form* form = find(path.substr(0, dot));
    return form == nullptr ? nullptr : form->findField(path.substr(dot + 1));
}

void ScreenRegistry::show(std::string_view name) {
    Form& form = get(name);
    // Stamped even when the screen is already visible, which brings it to the front: with A shown
    // at 2 and B at 4, showing A again gives it 5.
    entry(name).shown = ++m_clock;
    if (!form.m_shown) {
        form.m_shown = true;
        form.touch();
    }
    notify();
}

void ScreenRegistry::hide(std::string_view name) {
    // Hiding goes through get(), so a screen that is not live is created and loaded first.
    Form& form = get(name);
    if (form.m_shown) {
        form.m_shown = false;
        form.touch();
    }
    notify();
}

void ScreenRegistry::enable(std::string_view name) {
    Form& form = get(name);
    if (!form.m_enabled) {
        form.m_enabled = true;
        form.touch();
    }
    notify();
}

void ScreenRegistry::disable(std::string_view name) {
    Form& form = get(name);
    if (form.m_enabled) {
        form.m_enabled = false;
        form.touch();
    }
    notify();
}

void ScreenRegistry::destroy(std::string_view name) {
    Entry& slot = entry(name);
    if (!slot.live) {
        return;
    }
    // The move leaves the entry empty at once, so a reference later in the same handler builds a
    // new screen while the old object still exists.
    m_graveyard.push_back(std::move(slot.live));
    slot.shown = 0;
    if (m_depth == 0) {
        m_graveyard.clear();
    }
    notify();
}

std::uint64_t ScreenRegistry::shownOrder(const Form& form) const {
    const Entry* slot = findEntry(form.name());
    return slot == nullptr ? 0 : slot->shown;
}

void ScreenRegistry::end() {
    // Set before the throw, so the program already counts as ended while the handler unwinds to
    // the innermost dispatch().
    m_ended = true;
    if (m_depth > 0) {
        throw ProgramEnd{};
    }
    notify();
}

void ScreenRegistry::dispatch(const std::function<void()>& handler) {
    if (m_ended) {
        return;
    }
    ++m_depth;
    try {
        handler();
    } catch (const ProgramEnd&) {
        m_ended = true;
    } catch (...) {
        // Lowered before settle(), which does nothing while the depth is above zero.
        --m_depth;
        settle();
        throw;
    }
    --m_depth;
    settle();
}

void ScreenRegistry::settle() {
    // With nested handlers, the inner return takes the depth from 2 to 1 and stops here; only the
    // step from 1 to 0 tidies up.
    if (m_depth > 0) {
        return;
    }
    m_graveyard.clear();
    // Hidden screens count as live; those in the graveyard do not, so destroying the last screen
    // ends the program.
    const bool anyLive = std::any_of(m_entries.begin(), m_entries.end(), [](const auto& named) { return named.second.live != nullptr; });
    if (!anyLive) {
        m_ended = true;
    }
    notify();
}

Prompts& ScreenRegistry::prompts() {
    return m_prompts != nullptr ? *m_prompts : g_refusing;
}

void ScreenRegistry::setPrompts(Prompts* prompts) {
    m_prompts = prompts;
}

void ScreenRegistry::addObserver(std::function<void()> observer) {
    m_observers.push_back(std::move(observer));
}

void ScreenRegistry::notify() {
    for (auto& observer : m_observers) {
        observer();
    }
}

ScreenRegistry& ScreenRegistry::current() {
    VELTRICK_ASSERT(g_current != nullptr);
    return *g_current;
}

// Scopes nest by remembering the registry they replace, so they must be destroyed in reverse order
// of creation.
ScreenRegistry::Scope::Scope(ScreenRegistry& registry) : m_previous(g_current) {
    g_current = &registry;
}

ScreenRegistry::Scope::~Scope() {
    g_current = m_previous;
}

}  // namespace forms

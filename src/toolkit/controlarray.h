// An indexed array of controls of one kind on one window. Element 0 is the hidden template that the
// window is built with; other elements are loaded at run time as copies of the template's settings.
#pragma once

#include "system/result.h"
#include "toolkit/control.h"
#include "toolkit/manywidgets.h"
#include "toolkit/objectstack.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

namespace plendra {

namespace errors {
inline Error elementMissing(const QString &name, int index)
{
    return {340, QStringLiteral("Control array element '%1' doesn't exist").arg(index), name};
}
inline Error alreadyLoaded(const QString &name)
{
    return {360, QStringLiteral("Object already loaded"), name};
}
inline Error cantUnloadTemplate(const QString &name)
{
    return {362, QStringLiteral("Can't unload controls created at design time"), name};
}
} // namespace errors

template <typename T> class ControlArray
{
public:
    using Factory = std::function<T *(QWidget *parent)>;

    // The template is created at once, hidden, with index 0 and the array's name as its object name.
    ControlArray(QWidget *parent, const QString &name, Factory factory = {})
        : m_parent(parent), m_name(name), m_factory(factory ? std::move(factory) : Factory(defaultFactory))
    {
        T *t = m_factory(parent);
        t->setObjectName(name);
        t->setIndex(0);
        t->hide();
        m_elements.emplace(0, t);
    }
    ~ControlArray() = default;
    ControlArray(const ControlArray &) = delete;
    ControlArray &operator=(const ControlArray &) = delete;

    const QString &name() const { return m_name; }

    // Loaded elements are objects of the page's stack, in place of children of the window itself; the
    // template stays on the window.
    void placeElementsIn(ObjectStack &stack) { m_stack = &stack; }

    // Element 0.
    T &base() const { return *m_elements.at(0); }

    // Loads a new element as a copy of the template; it starts hidden. Loading an index that exists, or
    // a negative one, is an error.
    Result<T *> load(int index)
    {
        if (index < 0 || index > 32767)
            return errors::elementMissing(m_name, index);
        if (m_elements.count(index))
            return errors::alreadyLoaded(m_name);
        T *e = m_factory(m_stack ? &m_stack->placeForNew() : m_parent);
        e->setObjectName(m_name);
        e->copySettingsFrom(base());
        e->setIndex(index);
        e->hide();
        if (m_stack)
            m_stack->add(*e);
        m_elements.emplace(index, e);
        return e;
    }

    // Takes an element off the window; the other indexes stay as they are. The widget is deleted once
    // control returns to the event loop, so an element may unload itself from its own handler. Until
    // then it stays a hidden child of the window: taking it out of the window first would walk the
    // window's whole focus chain for every element, and a page of thousands would leave in square time.
    Status unload(int index)
    {
        if (index == 0)
            return errors::cantUnloadTemplate(m_name);
        auto it = m_elements.find(index);
        if (it == m_elements.end())
            return errors::elementMissing(m_name, index);
        T *e = it->second;
        m_elements.erase(it);
        if (m_stack)
            m_stack->remove(*e);
        e->hide();
        e->deleteLater();
        return {};
    }

    // Unloads every element but the template, as `unload` does each, deleting them together.
    void clear()
    {
        std::vector<QWidget *> unloaded;
        unloaded.reserve(m_elements.size());
        for (auto it = std::next(m_elements.begin()); it != m_elements.end(); it = m_elements.erase(it))
            unloaded.push_back(it->second);
        // Off the stack at once, so the hides below change nothing there.
        if (m_stack)
            m_stack->removeAll(unloaded);
        for (QWidget *e : unloaded)
            e->hide();
        deleteTogetherLater(unloaded);
    }

    bool exists(int index) const { return m_elements.count(index) != 0; }

    // The element with this index, or error 340.
    Result<T *> at(int index) const
    {
        auto it = m_elements.find(index);
        if (it == m_elements.end())
            return errors::elementMissing(m_name, index);
        return it->second;
    }

    // The element, or null: for callers that skip a missing element without a word.
    T *find(int index) const
    {
        auto it = m_elements.find(index);
        return it == m_elements.end() ? nullptr : it->second;
    }

    // Elements that exist, the template included.
    int Count() const { return int(m_elements.size()); }
    int UBound() const { return m_elements.rbegin()->first; }
    int LBound() const { return m_elements.begin()->first; }

    // Indexes of the loaded elements (1 and up), ascending.
    std::vector<int> loadedIndexes() const
    {
        std::vector<int> r;
        for (const auto &[index, e] : m_elements)
            if (index != 0)
                r.push_back(index);
        return r;
    }

    // Every element, template included, by ascending index.
    const std::map<int, T *> &elements() const { return m_elements; }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

private:
    static T *defaultFactory(QWidget *parent) { return new T(parent); }

    QWidget *m_parent;
    QPointer<ObjectStack> m_stack;
    QString m_name;
    Factory m_factory;
    std::map<int, T *> m_elements; // owned by m_parent through Qt's parent chain
};

} // namespace plendra

#include "panel/heldobject.h"

#include "designer/form1.h"
#include "panel/selectionguard.h"
#include "toolkit/control.h"

namespace plendra {

HeldObject::HeldObject(Form1 &page, ElementLookup lookup)
    : m_page(page), m_lookup(lookup), m_pageNumber(page.page.text())
{
    if (!objectSelected(page))
        return;
    if (const Result<Control *> element = m_lookup(page); element && element.value()) {
        m_object = element.value();
        m_widget = m_object->widget();
    }
}

Control *HeldObject::again() const
{
    // The widget is asked first: the object itself may be gone, and then nothing of it is read.
    if (!m_object || !m_widget || m_page.page.text() != m_pageNumber || !objectSelected(m_page))
        return nullptr;
    const Result<Control *> element = m_lookup(m_page);
    return element && element.value() == m_object ? m_object : nullptr;
}

} // namespace plendra

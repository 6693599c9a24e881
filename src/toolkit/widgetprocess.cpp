#include "toolkit/widgetprocess.h"

#include "toolkit/manywidgets.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>
#include <cstdint>
#include <malloc.h>
#include <optional>
#include <sys/mman.h>
#include <ucontext.h>

#if defined(__SANITIZE_ADDRESS__)
#define PLENDRA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLENDRA_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef PLENDRA_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#define PLENDRA_HAVE_VALGRIND 1
#endif

namespace plendra {

namespace {

// Keeps every widget that is not a window from counting as opaque to Qt: a widget that fills its
// background has it filled here instead, as its paint begins, and the promise to paint every pixel is
// taken back. Qt paints a dirty opaque widget on its own, clipped only by the opaque siblings stacked
// above it, and that clipping is off in this process (see prepareWidgetProcess): it would paint over
// a window or an object above it. A widget that is not opaque is painted with all that covers it, in
// stacking order.
class StackingOrderPainter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *object, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::Show:
            if (object->isWidgetType())
                takeOpaqueness(static_cast<QWidget *>(object));
            break;
        case QEvent::Paint:
            if (m_filled.contains(object))
                paintBackground(static_cast<QWidget *>(object), static_cast<QPaintEvent *>(event)->rect());
            break;
        default:
            break;
        }
        return false;
    }

private:
    void takeOpaqueness(QWidget *widget)
    {
        if (widget->isWindow())
            return;
        if (widget->testAttribute(Qt::WA_OpaquePaintEvent))
            widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
        if (!widget->autoFillBackground())
            return;
        widget->setAutoFillBackground(false);
        if (m_filled.contains(widget))
            return;
        m_filled.insert(widget);
        connect(widget, &QObject::destroyed, this, [this](QObject *gone) { m_filled.remove(gone); });
    }

    QSet<const QObject *> m_filled;
};

const char *const kNoSubtraction = "QT_NO_SUBTRACTOPAQUESIBLINGS";
// The variable as it was before this process set it, for the programs it starts.
std::optional<QByteArray> inheritedNoSubtraction;

// Qt reads the setting once, at its first subtraction; a raise among siblings is one. Then the
// variable is put back as it was: a program the designer starts (one the user opens a file with)
// must not paint as this one does.
void settleNoSubtraction()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    {
        QWidget parent;
        QWidget below(&parent);
        QWidget above(&parent);
        below.raise();
    }
    if (inheritedNoSubtraction)
        qputenv(kNoSubtraction, *inheritedNoSubtraction);
    else
        qunsetenv(kNoSubtraction);
}

void paintInStackingOrder()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new StackingOrderPainter(app));
    // Once the application object is whole.
    QTimer::singleShot(0, app, settleNoSubtraction);
}

// Qt paints a widget's children by a call for each child that lies in the painted region, nested in the
// call for the one above it, and no widget is opaque here (see StackingOrderPainter): each object of a
// page in view takes about 300 bytes of stack while the page is painted. The usual 8 MB stack held
// some 28,000, and a page may hold 16 kinds of 32,767 objects each (150 MB). The room is only reserved:
// memory is taken as the stack reaches it.
constexpr std::size_t kDeepStackBytes = std::size_t(1) << 29;
// Unmapped at the stack's far end, so that going past it stops the process rather than writing over
// other memory.
constexpr std::size_t kStackGuardBytes = std::size_t(1) << 16;

struct DeepStackRun
{
    const std::function<int()> *body = nullptr;
    int result = 0;
    ucontext_t caller{};
    ucontext_t deep{};
    // The caller's stack, for the sanitizer's account of which stack is in use.
    const void *callerBottom = nullptr;
    std::size_t callerSize = 0;
};

// The sanitizer keeps its own account of the stack in use; each switch is told to it.
void startSwitch([[maybe_unused]] void **fakeStack, [[maybe_unused]] const void *bottom,
                 [[maybe_unused]] std::size_t size)
{
#ifdef PLENDRA_ADDRESS_SANITIZER
    __sanitizer_start_switch_fiber(fakeStack, bottom, size);
#endif
}

void finishSwitch([[maybe_unused]] void *fakeStack, [[maybe_unused]] const void **bottom,
                  [[maybe_unused]] std::size_t *size)
{
#ifdef PLENDRA_ADDRESS_SANITIZER
    __sanitizer_finish_switch_fiber(fakeStack, bottom, size);
#endif
}

// The deep stack's first call. The run's address comes in two halves: a context's entry takes ints.
void runOnThisStack(unsigned high, unsigned low)
{
    auto *run = reinterpret_cast<DeepStackRun *>((std::uintptr_t(high) << 32) | std::uintptr_t(low));
    finishSwitch(nullptr, &run->callerBottom, &run->callerSize);
    run->result = (*run->body)();
    // Back to the caller (the context's link) for good: this stack is not entered again.
    startSwitch(nullptr, run->callerBottom, run->callerSize);
}

} // namespace

int runOnDeepStack(const std::function<int()> &body)
{
    void *const reserved = ::mmap(nullptr, kDeepStackBytes, PROT_READ | PROT_WRITE,
                                  MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    // Without the room (a limit on the process's address space), the process runs as it would have.
    if (reserved == MAP_FAILED)
        return body();
    (void)::mprotect(reserved, kStackGuardBytes, PROT_NONE);
    DeepStackRun run;
    run.body = &body;
    if (::getcontext(&run.deep) != 0) {
        ::munmap(reserved, kDeepStackBytes);
        return body();
    }
    char *const bottom = static_cast<char *>(reserved) + kStackGuardBytes;
    const std::size_t size = kDeepStackBytes - kStackGuardBytes;
    run.deep.uc_stack.ss_sp = bottom;
    run.deep.uc_stack.ss_size = size;
    run.deep.uc_link = &run.caller;
#ifdef PLENDRA_HAVE_VALGRIND
    // Under a memory checker, so that it takes the switch for a stack and not for a wild write.
    const unsigned stackId = VALGRIND_STACK_REGISTER(bottom, bottom + size);
#endif
    const auto address = reinterpret_cast<std::uintptr_t>(&run);
    ::makecontext(&run.deep, reinterpret_cast<void (*)()>(&runOnThisStack), 2, unsigned(address >> 32),
                  unsigned(address & 0xffffffffU));
    void *fakeStack = nullptr;
    startSwitch(&fakeStack, bottom, size);
    ::swapcontext(&run.caller, &run.deep);
    finishSwitch(fakeStack, nullptr, nullptr);
#ifdef PLENDRA_HAVE_VALGRIND
    VALGRIND_STACK_DEREGISTER(stackId);
#endif
    ::munmap(reserved, kDeepStackBytes);
    return run.result;
}

void prepareWidgetProcess()
{
    // A page may hold tens of thousands of sibling widgets. Before each raise and each repaint of a
    // widget, Qt takes away from the region the opaque siblings stacked above it, walking all the
    // siblings of the widget and of each of its parents: a page load showing scroll bars and painting
    // its objects became quadratic in the page's size. Without it the covered parts of a few
    // overlapping objects are painted and then painted over, which costs far less; and so that what
    // lies above is painted over them again, no widget counts as opaque (StackingOrderPainter).
    if (qEnvironmentVariableIsSet(kNoSubtraction))
        inheritedNoSubtraction = qgetenv(kNoSubtraction);
    qputenv(kNoSubtraction, QByteArrayLiteral("1"));
    qAddPreRoutine(paintInStackingOrder);
    // The heap grows 32 MB at a time, in steps large enough to be mapped in huge pages once a page
    // load has made many widgets (see EventRounds).
    mallopt(M_TOP_PAD, 32 << 20);
}

} // namespace plendra

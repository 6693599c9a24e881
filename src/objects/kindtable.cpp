// The table of the sixteen arrayed kinds.
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "objects/kindsettings.h"
#include "objects/objectkind.h"

namespace plendra {

namespace {

// Joins the untyped ObjectKind interface to one typed control array of Form1. It keeps a pointer
// to the member, not to an array, so a single object serves whichever form is passed in, and the
// const methods can still change that form.
template <class T> class TypedKind final : public ObjectKind
{
public:
    using Carry = void (*)(T &, const T &, const FileSteps &);
    using Copy = void (*)(T &, const T &);

    // The three pointers are stored unchecked and used without a test later, so none of them may
    // be null.
    TypedKind(ControlArray<T> Form1::*array, Carry carryStep, Copy copyStep)
        : m_array(array), m_carry(carryStep), m_copy(copyStep)
    {
    }

    int count(const Form1 &form) const override { return (form.*m_array).Count(); }
    int ubound(const Form1 &form) const override { return (form.*m_array).UBound(); }
    Control *find(const Form1 &form, int index) const override { return (form.*m_array).find(index); }
    Result<Control *> load(Form1 &form, int index) const override
    {
        // A Result of T * is not a Result of Control *, so it is unwrapped here: an error is
        // passed on as it came, a loaded element goes back as its base type.
        Result<T *> r = (form.*m_array).load(index);
        if (!r)
            return r.error();
        return static_cast<Control *>(r.value());
    }
    Status unload(Form1 &form, int index) const override { return (form.*m_array).unload(index); }
    void clear(Form1 &form) const override { (form.*m_array).clear(); }
    void stackElements(Form1 &form, ObjectStack &stack) const override
    {
        (form.*m_array).placeElementsIn(stack);
    }
    std::vector<int> indexes(const Form1 &form) const override { return (form.*m_array).loadedIndexes(); }

    // The casts are not checked at run time. Both elements must come from this kind's own array;
    // with a control of another type the behaviour is undefined.
    void carry(Control &slot, const Control &last, const std::function<void()> &files) const override
    {
        m_carry(static_cast<T &>(slot), static_cast<const T &>(last), files);
    }
    // The same condition as for carry() holds, and the new element comes first, the source second.
    void copy(Control &copy, const Control &source) const override
    {
        m_copy(static_cast<T &>(copy), static_cast<const T &>(source));
    }

private:
    ControlArray<T> Form1::*m_array;
    Carry m_carry;
    Copy m_copy;
};

using Role = ObjectFileRole;

// The plain role: extension .pic, file copied on duplicate. The fields not set here, such as
// onDelete and name, keep the defaults of ObjectFileRole.
Role objectFile(const QString &suffix, Role::Duplicate onDuplicate = Role::Duplicate::CopyFile,
                const QString &extension = QStringLiteral(".pic"))
{
    Role r;
    r.suffix = suffix;
    r.extension = extension;
    r.onDuplicate = onDuplicate;
    return r;
}

// Starts from the plain role and then overrides the name and the extension. For "btcur" that gives
// a Cursor role with .ico, still copied on duplicate.
Role cursorFile(const QString &suffix)
{
    Role r = objectFile(suffix);
    r.name = Role::Name::Cursor;
    r.extension = QStringLiteral(".ico");
    return r;
}

// A file written from the element's own picture rather than copied.
template <class T> Role savedPicture(const QString &suffix, const plendra::Picture &(T::*picture)() const)
{
    // Asks for saving on duplicate and, in the next line, on delete; a caller that wants only one
    // of them changes the other afterwards, as buildKinds() does for the button.
    Role r = objectFile(suffix, Role::Duplicate::SavePicture);
    r.onDelete = Role::Delete::SavePicture;
    // Captures the getter by value, because the role outlives this call. The cast relies on the
    // role being used only with elements of the kind it is listed under.
    r.picture = [picture](const Control &c) { return (static_cast<const T &>(c).*picture)(); };
    return r;
}

// T is worked out from the array argument alone, since the carry and copy types are nested in
// TypedKind. A step written for another control type therefore fails to compile. Kinds without
// files leave out the last argument and get an empty list.
template <class T>
std::unique_ptr<ObjectKind>
objectKind(const QString &code, const char *arrayName, ControlArray<T> Form1::*array,
           HiddenBox Form1::*indexBox, typename TypedKind<T>::Carry carryStep,
           typename TypedKind<T>::Copy copyStep, bool parkOnDuplicate, std::vector<Role> files = {})
{
    auto k = std::make_unique<TypedKind<T>>(array, carryStep, copyStep);
    k->code = code;
    k->arrayName = QString::fromLatin1(arrayName);
    k->indexBox = indexBox;
    k->parkOnDuplicate = parkOnDuplicate;
    k->files = std::move(files);
    return k;
}

// Builds the kinds in the order in which objectKinds() then lists them. Each row ties together the
// code, the array with its name as text, the index box, both settings functions, the parking flag
// and the file roles. The name is separate text, so renaming a member of Form1 means changing the
// string by hand if the two are to stay alike.
std::vector<std::unique_ptr<ObjectKind>> buildKinds()
{
    std::vector<std::unique_ptr<ObjectKind>> kinds;
    Role buttonFace = savedPicture<StyleButton>(QStringLiteral("but"), &StyleButton::PictureNormal);
    Role buttonOver = savedPicture<StyleButton>(QStringLiteral("ovr"), &StyleButton::PictureOver);
    // The button's delete copies its files as they are; its duplicate saves the copy's pictures.
    buttonFace.onDelete = buttonOver.onDelete = Role::Delete::CopyFile;
    kinds.push_back(objectKind(
        kind::Button, "Command1", &Form1::Command1, &Form1::tagg, &carry::button, &duplicate::button, false,
        {buttonFace, buttonOver, objectFile(QStringLiteral("gr")), cursorFile(QStringLiteral("btcur"))}));
    // The false here is parkOnDuplicate. It is false for Button, Gradient, PictureButton and Shape
    // and true for the other twelve kinds.
    kinds.push_back(objectKind(kind::Gradient, "GradientLabel1", &Form1::GradientLabel1, &Form1::gin,
                               &carry::gradientLabel, &duplicate::gradientLabel, false));
    // Unlike the button's faces, the Normal, Down and Over files are plain roles, so a duplicate
    // copies the files and does not write them from the pictures in memory.
    kinds.push_back(objectKind(kind::PictureButton, "imageover", &Form1::imageover, &Form1::Text7,
                               &carry::pictureButton, &duplicate::pictureButton, false,
                               {objectFile(QStringLiteral("Normal")), objectFile(QStringLiteral("Down")),
                                objectFile(QStringLiteral("Over")), cursorFile(QStringLiteral("cucur"))}));
    kinds.push_back(objectKind(kind::FileList, "File", &Form1::File, &Form1::fle, &carry::fileList,
                               &duplicate::fileList, true));
    // This row covers text labels and hot spots alike, as both are elements of Label1.
    kinds.push_back(objectKind(kind::Label, "Label1", &Form1::Label1, &Form1::lb, &carry::label,
                               &duplicate::label, true,
                               {objectFile(QStringLiteral("lgr")), cursorFile(QStringLiteral("lecur"))}));
    kinds.push_back(objectKind(kind::Shape, "Shaper1", &Form1::Shaper1, &Form1::shpe, &carry::shape,
                               &duplicate::shape, false));
    // The copy keeps the template's background, so no background file goes with it.
    kinds.push_back(objectKind(kind::ScrollText, "Scroll1", &Form1::Scroll1, &Form1::sc_rol, &carry::scroll,
                               &duplicate::scroll, true,
                               {objectFile(QStringLiteral("scro"), Role::Duplicate::Skip)}));
    kinds.push_back(
        objectKind(kind::Option, "o", &Form1::o, &Form1::opt, &carry::option, &duplicate::option, true));
    kinds.push_back(objectKind(kind::LinkLabel, "lnk", &Form1::lnk, &Form1::tnk, &carry::linkLabel,
                               &duplicate::linkLabel, true));
    // The main file has an empty suffix and is written from the element's picture on delete as
    // well as on duplicate. The other two roles work on files.
    kinds.push_back(objectKind(kind::Picture, "pic", &Form1::pic, &Form1::picc, &carry::picture,
                               &duplicate::picture, true,
                               {savedPicture<Image>(QString(), &Image::Picture),
                                objectFile(QStringLiteral("grpic")), cursorFile(QStringLiteral("pccur"))}));
    // CopyFile is the default but has to be spelled out here, because the extension is the
    // parameter after it.
    kinds.push_back(objectKind(kind::AnimatedPicture, "gif", &Form1::gif, &Form1::gaf,
                               &carry::animatedPicture, &duplicate::animatedPicture, true,
                               {objectFile(QString(), Role::Duplicate::CopyFile, QStringLiteral(".gif"))}));
    kinds.push_back(objectKind(kind::TextBox, "txt", &Form1::txt, &Form1::txtt, &carry::textBox,
                               &duplicate::textBox, true));
    // Flash, Timer, Web and AnimatedPicture must each be given their own pair of functions with
    // care: all four arrays hold PictureBox elements, so a wrong pair would compile.
    kinds.push_back(objectKind(kind::Flash, "Picture2", &Form1::Picture2, &Form1::fas, &carry::flash,
                               &duplicate::flash, true));
    kinds.push_back(objectKind(kind::Timer, "Picture3", &Form1::Picture3, &Form1::tme, &carry::timer,
                               &duplicate::timer, true));
    kinds.push_back(
        objectKind(kind::Web, "web", &Form1::web, &Form1::webt, &carry::web, &duplicate::web, true));
    kinds.push_back(objectKind(kind::RichText, "rt", &Form1::rt, &Form1::rtf, &carry::richText,
                               &duplicate::richText, true));
    // Named as the tools that add them are.
    const std::pair<const QString &, const char *> words[] = {{kind::Button, "Button"},
                                                              {kind::Gradient, "Gradient Label"},
                                                              {kind::PictureButton, "Custom Button"},
                                                              {kind::FileList, "File List"},
                                                              {kind::Label, "Hot Spot"},
                                                              {kind::Shape, "Shape"},
                                                              {kind::ScrollText, "Scroll Text"},
                                                              {kind::Option, "Option Button"},
                                                              {kind::LinkLabel, "Label Linke"},
                                                              {kind::Picture, "Picture"},
                                                              {kind::AnimatedPicture, "Gif image"},
                                                              {kind::TextBox, "Text Box"},
                                                              {kind::Flash, "Flash"},
                                                              {kind::Timer, "Timer"},
                                                              {kind::Web, "Web"},
                                                              {kind::RichText, "RTF"}};
    // Matches words to kinds by code, so the order of the word list is free. A new kind left out
    // of that list keeps the readerWord it was built with. All 16 x 16 = 256 pairs are compared,
    // but only once, while the table is built.
    for (const auto &k : kinds)
        for (const auto &[code, word] : words)
            if (k->code == code)
                k->readerWord = QString::fromLatin1(word);
    return kinds;
}

} // namespace

// The table is built on the first call and lives until the program ends, so the pointers handed
// out can be kept. They must not be deleted, as the static vector of unique_ptr owns the kinds.
const std::vector<const ObjectKind *> &objectKinds()
{
    static const std::vector<std::unique_ptr<ObjectKind>> owned = buildKinds();
    // Has to stand after owned, which it reads while it is being set up. It adds a view of const
    // pointers, so callers can neither change a kind nor take it over.
    static const std::vector<const ObjectKind *> kinds = [] {
        std::vector<const ObjectKind *> r;
        for (const auto &k : owned)
            r.push_back(k.get());
        return r;
    }();
    return kinds;
}

// Searches the list from the front with an exact, case-sensitive comparison. An unknown or empty
// code that matches no kind gives nullptr, so the result needs a test before use.
const ObjectKind *objectKindByCode(const QString &code)
{
    for (const ObjectKind *k : objectKinds())
        if (k->code == code)
            return k;
    return nullptr;
}

} // namespace plendra

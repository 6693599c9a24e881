// One descriptor per arrayed page-object kind: its selection code, control array, index box, list
// letter and icon, the files it keeps beside the page and the settings that delete and duplicate
// carry. The add, delete and duplicate commands are written once over these descriptors.
#pragma once

#include "system/picture.h"
#include "system/result.h"
#include "toolkit/hiddenbox.h"

#include <QString>
#include <functional>
#include <vector>

namespace plendra {

class Control;
class Form1;
class ObjectStack;

// A file an object keeps in the data folder under its page and index.
struct ObjectFileRole
{
    enum class Name { Object, Cursor }; // "<page>P<n><suffix><ext>" or "<page>p<n><suffix>.ico"
    enum class Delete { CopyFile, SavePicture };
    enum class Duplicate { CopyFile, SavePicture, Skip };
    Name name = Name::Object;
    QString suffix;
    QString extension = QStringLiteral(".pic");
    Delete onDelete = Delete::CopyFile;
    Duplicate onDuplicate = Duplicate::CopyFile;
    // For SavePicture: the element's picture that the file holds.
    std::function<plendra::Picture(const Control &)> picture = {};
};

class ObjectKind
{
public:
    virtual ~ObjectKind() = default;

    QString code;       // the text of `Form1.copy_id` for this kind
    QString arrayName;  // "Command1", "Label1"...
    QString readerWord; // what a reader calls an element with no name of its own, before its number
    HiddenBox Form1::*indexBox = nullptr;
    bool parkOnDuplicate = true; // duplicate parks and hides the mover
    std::vector<ObjectFileRole> files;

    virtual int count(const Form1 &form) const = 0;
    virtual int ubound(const Form1 &form) const = 0;
    virtual Control *find(const Form1 &form, int index) const = 0;
    virtual Result<Control *> load(Form1 &form, int index) const = 0;
    virtual Status unload(Form1 &form, int index) const = 0;
    // Every element but the template, together.
    virtual void clear(Form1 &form) const = 0;
    // Loaded elements go on top of `stack`.
    virtual void stackElements(Form1 &form, ObjectStack &stack) const = 0;
    virtual std::vector<int> indexes(const Form1 &form) const = 0;

    // Delete: the slot takes the last element's settings; `files` runs the file steps at the place
    // the kind's order puts them.
    virtual void carry(Control &slot, const Control &last, const std::function<void()> &files) const = 0;
    // Duplicate: the new element takes the source's settings (its place below the source).
    virtual void copy(Control &copy, const Control &source) const = 0;
};

// The sixteen kinds; found by the exact text of `Form1.copy_id`.
const std::vector<const ObjectKind *> &objectKinds();
const ObjectKind *objectKindByCode(const QString &code);

} // namespace plendra

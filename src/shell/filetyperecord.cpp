/*
 * Fills a record that ties a file extension to a program and writes such a record into the
 * registry's file classes, where the extension key points to the class name and the class key
 * holds icon, description and commands.
 */
#include "shell/filetyperecord.h"

#include "system/classesregistry.h"

namespace plendra {

FileTypeRecord startScreenFileType(const QString &programFolder, const QString &programName)
{
    const QString folder = programFolder + QLatin1Char('\\');
    FileTypeRecord r;
    r.Verbs = {programName};
    r.Commands = {folder + programName};
    r.Extension = QStringLiteral("esr");
    r.ClassName = programName;
    r.Description = folder + programName;
    r.ContentType = programName;
    r.IconFile = folder + QStringLiteral("ico.ico");
    return r;
}

void RegisterFileType(ClassesRegistry &registry, const FileTypeRecord &record)
{
    QString extension = record.Extension;
    // Extension keys start with a dot, so "esr" becomes ".esr" and ".esr" stays as it is.
    if (!extension.startsWith(QLatin1Char('.')))
        extension.prepend(QLatin1Char('.'));
    (void)registry.setValue(extension, QString(), record.ClassName);
    if (!record.ContentType.isEmpty())
        (void)registry.setValue(extension, QStringLiteral("Content Type"), record.ContentType);
    (void)registry.setValue(record.ClassName + QStringLiteral("\\DefaultIcon"), QString(), record.IconFile);
    (void)registry.setValue(record.ClassName, QString(), record.Description);
    // The shorter list sets the count, so a verb without a command, or a command without a verb,
    // is skipped.
    const qsizetype verbs = std::min(record.Verbs.size(), record.Commands.size());
    for (qsizetype i = 0; i < verbs; ++i)
        (void)registry.setValue(record.ClassName + QStringLiteral("\\Shell\\") + record.Verbs[i] +
                                    QStringLiteral("\\Command"),
                                QString(), record.Commands[i]);
}

} // namespace plendra

#pragma once
// Tests reach the widgets of a window by their object names, as the window's form names them.
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace VorlaTest {

// The descendant of `parent` named `name`. A name the window no longer has ends the test
// program with that name, instead of a crash on a null pointer further on.
template <class T>
T* child(const QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no %s named \"%s\"", parent.metaObject()->className(), T::staticMetaObject.className(), name);
    return found;
}

} // namespace VorlaTest

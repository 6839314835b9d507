#include "shell/frame_window.h"

#include "platform/runtime.h"
#include "shell/common.h"

#include <QMdiArea>

namespace zib {

MDIzib::MDIzib() : Form(QStringLiteral("MDIzib"))
{
    setWindowTitle(QStringLiteral("Welcome To ZIBORA"));
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("MDIzib_area"));
    // The system's application-workspace colour.
    m_area->setBackground(palette().brush(QPalette::Dark));
    SetClient(m_area);
    Forms::SetFrameArea(m_area);
}

MDIzib::~MDIzib()
{
    if (Forms::FrameArea() == m_area)
        Forms::SetFrameArea(nullptr);
}

void MDIzib::Form_Load()
{
    ErrContext ctx;
    ctx.Location = QStringLiteral("601:02");
    try {
        ScreenLayout L;
        InitScreenLayout(L);
        SetHeight(L.ScreenHeight);
        SetWidth(L.ScreenWidth);
        CentreOnScreen();
    } catch (const RuntimeError&) {
        // Stops silently; what was set stays set.
    }
}

void MDIzib::Form_Unload()
{
    // The frame's child windows unload before it, last loaded first.
    const QList<Form*> loaded = Forms::Loaded();
    for (qsizetype i = loaded.size() - 1; i >= 0; --i)
        if (loaded[i]->IsFrameChild())
            Forms::Unload(loaded[i]);
}

} // namespace zib

// SPDX-License-Identifier: GPL-3.0-or-later
#include "GLibThread.h"

namespace tarvo::eds {
namespace {

using Work = std::function<void()>;

gboolean runOnce(gpointer data) {
    (*static_cast<Work*>(data))();
    return G_SOURCE_REMOVE;
}

void deleteWork(gpointer data) {
    delete static_cast<Work*>(data);
}

void attach(GSource* source, GMainContext* context, Work work) {
    g_source_set_callback(source, &runOnce, new Work(std::move(work)), &deleteWork);
    g_source_attach(source, context);
    g_source_unref(source);
}

} // namespace

GLibThread::GLibThread()
    : m_context(g_main_context_new())
    , m_loop(g_main_loop_new(m_context, FALSE)) {
    m_thread = std::thread([this] {
        g_main_context_push_thread_default(m_context);
        g_main_loop_run(m_loop);
        // Let what was queued before the stop (releases of client objects) run too.
        while (g_main_context_iteration(m_context, FALSE)) {
        }
        g_main_context_pop_thread_default(m_context);
    });
}

GLibThread::~GLibThread() {
    stop();
    g_main_loop_unref(m_loop);
    g_main_context_unref(m_context);
}

void GLibThread::stop() {
    if (!m_thread.joinable())
        return;
    post([this] { g_main_loop_quit(m_loop); });
    m_thread.join();
}

void GLibThread::post(std::function<void()> work) {
    // Always through a source: g_main_context_invoke would run the work on the calling thread
    // whenever it could acquire the context.
    attach(g_idle_source_new(), m_context, std::move(work));
}

void GLibThread::postDelayed(unsigned milliseconds, std::function<void()> work) {
    attach(g_timeout_source_new(milliseconds), m_context, std::move(work));
}

} // namespace tarvo::eds

// GTK's complaints (criticals and warnings) in this process while an
// object of this class lives: those given to GTK's log handler, and those
// GTK writes to stderr itself (its structured log passes no handler). What
// stderr got meanwhile is written on to it at the end.
#pragma once

#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

class GtkComplaints {
 public:
  GtkComplaints()
      : m_handler(g_log_set_handler("Gtk", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                                    &Keep, this)) {
    std::fflush(stderr);
    m_stderr = dup(STDERR_FILENO);
    m_captured = std::tmpfile();
    if (m_stderr >= 0 && m_captured) dup2(fileno(m_captured), STDERR_FILENO);
  }
  ~GtkComplaints() {
    g_log_remove_handler("Gtk", m_handler);
    const std::string text = Captured();
    if (m_stderr >= 0) {
      std::fflush(stderr);
      dup2(m_stderr, STDERR_FILENO);
      close(m_stderr);
    }
    if (m_captured) std::fclose(m_captured);
    std::fputs(text.c_str(), stderr);
  }
  GtkComplaints(const GtkComplaints&) = delete;
  GtkComplaints& operator=(const GtkComplaints&) = delete;

  // The complaints so far.
  std::vector<std::string> Lines() const {
    std::vector<std::string> all = m_lines;
    const std::string text = Captured();
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      if (line.find("Gtk-CRITICAL") != std::string::npos || line.find("Gtk-WARNING") != std::string::npos)
        all.push_back(line);
      start = end + 1;
    }
    return all;
  }

 private:
  static void Keep(const gchar*, GLogLevelFlags, const gchar* message, gpointer self) {
    static_cast<GtkComplaints*>(self)->m_lines.emplace_back(message ? message : "");
  }
  std::string Captured() const {
    std::string text;
    if (!m_captured) return text;
    std::fflush(stderr);
    const long end = std::ftell(m_captured);
    std::rewind(m_captured);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_captured)) > 0;) text.append(buffer, n);
    std::fseek(m_captured, end, SEEK_SET);
    return text;
  }
  guint m_handler;
  std::vector<std::string> m_lines;
  int m_stderr = -1;
  std::FILE* m_captured = nullptr;
};

// A file on disk opened the way the icon replacement needs it: an existing regular file, held with an
// exclusive lock so another program that holds the same lock makes the open fail, read and written in
// place without loading it whole.
#pragma once

#include "publish/iconpatch/patchfile.h"

#include <string>

namespace plendra {

class DiskFile : public PatchFile
{
public:
    enum class Mode { Read, ReadWrite };

    DiskFile(const std::string &path, Mode mode);
    ~DiskFile() override;
    DiskFile(const DiskFile &) = delete;
    DiskFile &operator=(const DiskFile &) = delete;

    bool isOpen() const override { return m_fd >= 0; }
    std::int64_t size() const override { return m_size; }
    void close();

protected:
    bool readRaw(std::int64_t offset, void *buffer, std::int64_t count) override;
    bool writeRaw(std::int64_t offset, const void *buffer, std::int64_t count) override;

private:
    int m_fd = -1;
    std::int64_t m_size = 0;
};

} // namespace plendra

/*
 * Keeps one process-wide list of modules with their resource texts, and hands out handles computed
 * from positions in it. Registering yields a handle, which moduleTexts turns back into the entry;
 * a failed attach is remembered by module name until it is taken. Entries are not removed, so a
 * handle stays good once given.
 */
#include "win/Modules.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace {

struct Modules {
    // Handles are indexes into this list plus one, so that no handle is NULL
    // and a handle never changes its module.
    std::vector<std::unique_ptr<win::ModuleTexts>> list;
    std::string failedAttach;
    bool attachFailed = false;

    static Modules& instance()
    {
        static Modules modules;
        return modules;
    }
};

HMODULE handleOf(std::size_t index)
{
    // Index 0 becomes 0x10 and index 1 becomes 0x20; moduleTexts relies on the low four bits being
    // zero.
    return reinterpret_cast<HMODULE>(static_cast<std::uintptr_t>((index + 1) << 4));
}

} // namespace

HMODULE win::registerModule(const char* name, const char* resourceScript, const char* resourceHeader)
{
    auto& modules = Modules::instance();
    const std::string wanted = name ? name : "";
    for (std::size_t i = 0; i < modules.list.size(); ++i) {
        if (modules.list[i]->name == wanted) {
            // A known name keeps its handle and its entry; only the texts are replaced.
            modules.list[i]->resourceScript = resourceScript ? resourceScript : "";
            modules.list[i]->resourceHeader = resourceHeader ? resourceHeader : "";
            return handleOf(i);
        }
    }
    modules.list.push_back(std::make_unique<win::ModuleTexts>(
        win::ModuleTexts{wanted, resourceScript ? resourceScript : "", resourceHeader ? resourceHeader : ""}));
    return handleOf(modules.list.size() - 1);
}

const win::ModuleTexts* win::moduleTexts(HMODULE module)
{
    auto value = reinterpret_cast<std::uintptr_t>(module);
    auto& modules = Modules::instance();
    // Zero must be refused here, as the subtraction below would wrap around.
    if (value == 0 || (value & 0xF) != 0) return nullptr;
    std::size_t index = (value >> 4) - 1;
    return index < modules.list.size() ? modules.list[index].get() : nullptr;
}

void win::reportModuleAttach(HMODULE module, BOOL attached)
{
    if (attached) return;
    auto& modules = Modules::instance();
    const win::ModuleTexts* texts = win::moduleTexts(module);
    // A second failure before the first is taken overwrites its name.
    modules.failedAttach = texts ? texts->name : "(unknown module)";
    modules.attachFailed = true;
}

bool win::takeModuleAttachFailure(std::string& moduleName)
{
    auto& modules = Modules::instance();
    // Without a waiting failure, moduleName is left as it was.
    if (!modules.attachFailed) return false;
    moduleName = modules.failedAttach;
    modules.attachFailed = false;
    modules.failedAttach.clear();
    return true;
}

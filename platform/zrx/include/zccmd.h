#pragma once

// The host's command stack: command groups, each an ordered list of
// commands with a global (language-independent) and a local name. The most
// recently added group is searched first; names compare without case.

#include "rxobject.h"
#include "windef.h"
#include "zadsdef.h"
#include "zcadstrc.h"

#include <memory>
#include <string>
#include <vector>

// Command flags.
#define ZCRX_CMD_MODAL 0x00000000
#define ZCRX_CMD_TRANSPARENT 0x00000001
#define ZCRX_CMD_USEPICKSET 0x00000002
#define ZCRX_CMD_REDRAW 0x00000004

typedef void (*ZcRxFunctionPtr)();
class ZcEdUIContext;

class ZcEdCommand {
public:
    ZcEdCommand(std::string group, std::string globalName, std::string localName, int flags,
                ZcRxFunctionPtr function, ZcEdUIContext* context, int functionCode, HINSTANCE resource);

    const ZTCHAR* groupName() const { return group_.c_str(); }
    const ZTCHAR* globalName() const { return globalName_.c_str(); }
    const ZTCHAR* localName() const { return localName_.c_str(); }
    int commandFlags() const { return flags_; }
    ZcRxFunctionPtr functionAddr() const { return function_; }
    ZcEdUIContext* UIContext() const { return context_; }
    int functionCode() const { return functionCode_; }
    HINSTANCE resourceHandle() const { return resource_; }

private:
    std::string group_;
    std::string globalName_;
    std::string localName_;
    int flags_;
    ZcRxFunctionPtr function_;
    ZcEdUIContext* context_;
    int functionCode_;
    HINSTANCE resource_;
};

class ZcEdCommandStack;

// Walks the commands group by group, the most recently added group first
// and the commands of a group in the order they were added.
class ZcEdCommandIterator {
public:
    explicit ZcEdCommandIterator(const ZcEdCommandStack& stack);
    bool done() const;
    bool next();
    const ZcEdCommand* command() const;
    const ZTCHAR* commandGroup() const;

private:
    std::vector<const ZcEdCommand*> commands_;
    std::size_t at_ = 0;
};

class ZcEdCommandStack : public ZcRxObject {
public:
    // Adds a command to the group (made on first use). Fails with
    // eInvalidInput for an empty group or name or no function, and with
    // eDuplicateKey when the group already has a command of that global or
    // local name. The command object stays valid until it is removed.
    Zcad::ErrorStatus addCommand(const ZTCHAR* cmdGroupName, const ZTCHAR* cmdGlobalName,
                                 const ZTCHAR* cmdLocalName, int commandFlags,
                                 ZcRxFunctionPtr functionAddr, ZcEdUIContext* UIContext = nullptr,
                                 int fcode = -1, HINSTANCE hResourceHandle = nullptr,
                                 ZcEdCommand** cmdPtrRet = nullptr);

    ZcEdCommand* lookupGlobalCmd(const ZTCHAR* cmdName) const;
    ZcEdCommand* lookupLocalCmd(const ZTCHAR* cmdName) const;
    // Global names first, then local names.
    ZcEdCommand* lookupCmd(const ZTCHAR* cmdName) const;

    Zcad::ErrorStatus removeCmd(const ZTCHAR* cmdGroupName, const ZTCHAR* cmdGlobalName);
    Zcad::ErrorStatus removeGroup(const ZTCHAR* groupName);

    ZcEdCommandIterator* iterator() const { return new ZcEdCommandIterator(*this); }

private:
    friend class ZcEdCommandIterator;
    struct Group {
        std::string name;
        std::vector<std::unique_ptr<ZcEdCommand>> commands;
    };
    Group* findGroup(const ZTCHAR* name);

    std::vector<Group> groups_; // in the order they were added
};

#define zcedRegCmds (static_cast<ZcEdCommandStack*>(zcrxServiceDictionary->at(ZCRX_COMMAND_DOCK)))

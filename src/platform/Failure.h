#pragma once

#include <QString>

// Why something the program tried did not happen, as a value: what went wrong, what the
// program was doing at the time, where, and the system's error number or whatever else
// the sentence needs. Logic returns it and tests compare it; the participant's sentence is
// made from it in one place only, describeFailure() (FailureText.h), so every failure of
// the same kind speaks the same way.
struct Failure {
    enum class What {
        // The system refused: `errorNumber` says why.
        System,

        // What stands at `path` when a plain file was wanted.
        IsFolder,
        IsDevice,
        IsFifo,
        IsSocket,
        NotRegularFile,
        DanglingLink,
        SymbolicLink,
        TooLarge, // larger than `bound` bytes

        // Why a file could not be written, as the folder around it tells.
        FolderInPlace,     // a folder stands where the file goes
        FolderMissing,     // the folder `detail` is not there
        NotAFolder,        // `detail` is a file where a folder is needed
        FolderNotWritable, // the folder `detail` takes no new files
        WriteProtected,

        // A writer's scratch folder `detail` is held by another process after `bound` ms.
        ScratchBusy,

        // Program copies.
        NoOutputPath,
        SourceUnreadable,   // the source `detail` failed while being copied
        OverRunningProgram, // the copy would replace the running program at `path`
        BlockNotSearched,   // the copy could not be read back to find its block
        SettingNotStorable, // `detail` is the settings check's own sentence
        FolderTakesNoFiles, // nothing may be created in the folder `path`
        NoRoomForProgram,   // `count` bytes needed on the disk of `path`, `bound` free

        // The block of the program file at `path`.
        BlockCutShort,
        BlockRunsAway, // `detail` is the settings check's sentence naming the setting

        // The working copy (its path is said by the caller).
        CopyNotAProgram,
        CopyWithoutBlock,
        CopyBlockCutShort,
        CopySettingsRunAway,
        CopyUnreadable,
        CopyForeignBlock,

        // The working folder at `path`.
        NoDocumentsFolder,
        DanglingLinkInPlace,
        FileInPlace,

        // Starting the program at `path`.
        ProgramMissing,
        NotAProgramFile,
        NotExecutable,
        StartRefused,

        // Opening a link or a file on the desktop.
        LinkNotAccepted,
        LinkTargetMissing,
        NoProgramToOpen,
        OpenerFailed, // the desktop's opener ended with the status `count`
        OpenerMissing,
        OpenerCrashed,

        // The package to hand on.
        NotFromPackage,       // the running program `path` is no file of the installed package
        ToolMissing,          // the dpkg tool `path` is not on the system
        ToolFailed,           // the tool `path` failed; `detail` is its own last line
        DatabaseDamaged,      // the package database's answer about `path` made no sense
        InstalledFileMissing, // a file the package installed, `path`, is gone
        InstalledFileChanged, // ... no longer holds what was installed
        OddFileType,          // ... is neither file, folder nor link

        // `key=value` lines; the line's number is `count`.
        NotUtf8,
        LineWithoutEquals,
        UnknownSetting,  // `detail` is the key
        LineNotStorable, // `detail` is the settings check's sentence

        // The site folder's typed name.
        NameWithSeparator,
        NameWithControlCharacter,
        NameWithFormatCharacter,
        NameIsDots,
        NameTooLong, // `count` bytes where the file system takes `bound`

        // The site folder.
        SiteFolderAppeared,
        PageMissing,       // the program holds no page `detail`
        PictureMissing,    // ... no picture `detail`
        AboutPageRunsAway, // the filled page would pass `bound` megabytes
    };

    // What the program was doing with `path` when it failed; the sentence starts with it.
    enum class During {
        Unsaid, // the kind alone says it
        Reading,
        Writing,
        CopyingInto,
        SettingPermissions,
        ReadingProgramFile,
        MakingWorkingFolder,
        ReadingForPackage, // within a sentence about the package
        WritingForPackage,
        ReadingCopySettings, // the working copy's, for its package
        StartingProgram,     // within a sentence about what did not open
    };

    What what = What::System;
    During during = During::Unsaid;
    int errorNumber = 0;
    QString path;
    QString detail;
    qint64 count = 0;
    qint64 bound = 0;

    bool operator==(const Failure &) const = default;
};

// A failure of the kind `what` about `path`, with `detail` where its kind needs one.
Failure failureOf(Failure::What what, const QString &path = {}, const QString &detail = {});

// The system's refusal of an operation on `path`.
Failure systemFailure(int errorNumber, const QString &path = {});

// `failure` as it happened while the program was doing `during` with `path`.
Failure whileDoing(Failure failure, Failure::During during, const QString &path);

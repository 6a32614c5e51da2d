#pragma once
// Names of the keys in the settings store, shared by every reader and writer.

namespace ApKeys {

// Root keys.
inline constexpr const char* Language = "Language";
inline constexpr const char* SelfIP = "SelfIP";
// The pass phrase the self-IP script of the vendor server expects.
inline constexpr const char* SelfIPCheckPhrase = "SelfIPCheckPhrase";

// Group "UI".
namespace UI {
inline constexpr const char* Group = "UI";
inline constexpr const char* MainWindowGeometry = "MainWindowGeometry";
inline constexpr const char* MainSplitterSizes = "MainSplitterSizes";
inline constexpr const char* FloatingWindowPosition = "FloatingWindowPosition";
}

// Group "Config" and its pages.
namespace Config {
inline constexpr const char* Group = "Config";

namespace General {
inline constexpr const char* Group = "Config/General";
inline constexpr const char* AutoStartupFlag = "AutoStartupFlag";
inline constexpr const char* AutoUpdateFlag = "AutoUpdateFlag";
inline constexpr const char* MinToTrayFlag = "MinToTrayFlag";
inline constexpr const char* MonitorClipboardFileTypes = "MonitorClipboardFileTypes";
inline constexpr const char* MonitorClipboardFlag = "MonitorClipboardFlag";
inline constexpr const char* CompletionPopupDialogFlag = "CompletionPopupDialogFlag";
inline constexpr const char* SpeedPanelBandwidth = "SpeedPanelBandwidth";
inline constexpr const char* ShowFloatingWindowFlag = "ShowFloatingWindowFlag";
inline constexpr const char* MaxSplitNumRadioGroup = "MaxSplitNumRadioGroup";
inline constexpr const char* MaxSplitNum = "MaxSplitNum";
inline constexpr const char* FailureRetryTimes = "FailureRetryTimes";
inline constexpr const char* ScheduleTaskOption = "ScheduleTaskOption";
inline constexpr const char* DownloadedTo = "DownloadedTo";
inline constexpr const char* DownloadedToHistory = "DownloadedToHistory";
inline constexpr const char* SpeedOptimizationFlag = "SpeedOptimizationFlag";
}

namespace DiskCache {
inline constexpr const char* Group = "Config/DiskCache";
inline constexpr const char* DiskCacheRadioGroup = "DiskCacheRadioGroup";
inline constexpr const char* CacheSize = "CacheSize";
inline constexpr const char* CacheTimeout = "CacheTimeout";
}

namespace Network {
inline constexpr const char* Group = "Config/Network";
inline constexpr const char* ShareRatio = "ShareRatio";
inline constexpr const char* MaxConNumForAll = "MaxConNumForAll";
inline constexpr const char* TCPHalfOpenLimitRadioGroup = "TCPHalfOpenLimitRadioGroup";
inline constexpr const char* TCPHalfOpenLimit = "TCPHalfOpenLimit";
inline constexpr const char* BandwidthLimitRadioGroup = "BandwidthLimitRadioGroup";
inline constexpr const char* BandwidthLimitUpload = "BandwidthLimitUpload";
inline constexpr const char* BandwidthLimitDownload = "BandwidthLimitDownload";
inline constexpr const char* PortRangeFrom = "PortRangeFrom";
inline constexpr const char* PortRangeTo = "PortRangeTo";
inline constexpr const char* UPnPFlag = "UPnPFlag";
inline constexpr const char* NATPMPFlag = "NATPMPFlag";
inline constexpr const char* LSDFlag = "LSDFlag";
inline constexpr const char* DHTFlag = "DHTFlag";
inline constexpr const char* MaxSeedingTime = "MaxSeedingTime";
// Kept by the configuration dialog only; nothing acts on them.
inline constexpr const char* RandomPortsFlag = "RandomPortsFlag";
inline constexpr const char* VorlaHubFlag = "VorlaHubFlag";
}

namespace Security {
inline constexpr const char* Group = "Config/Security";
inline constexpr const char* EncryptDataStreamFlag = "EncryptDataStreamFlag";
inline constexpr const char* BanIPRangeFlag = "BanIPRangeFlag";
inline constexpr const char* BannedIPRanges = "BannedIPRanges";
}

namespace Proxy {
inline constexpr const char* Group = "Config/Proxy";
inline constexpr const char* Search = "Config/Proxy/Search";
inline constexpr const char* HTTPFTP = "Config/Proxy/HTTPFTP";
inline constexpr const char* P2P = "Config/Proxy/P2P";
inline constexpr const char* Type = "Type";
inline constexpr const char* Host = "Host";
inline constexpr const char* Port = "Port";
inline constexpr const char* Username = "Username";
inline constexpr const char* Password = "Password";
}

namespace Content {
inline constexpr const char* Group = "Config/Content";
inline constexpr const char* Phrase = "Phrase";       // SHA-1 of the lock password; present = locked
inline constexpr const char* TimeStamp = "TimeStamp"; // seconds since 1970 of the last lock or reset
inline constexpr const char* Keywords = "Keywords";
}

namespace VirusScan {
inline constexpr const char* Group = "Config/VirusScan";
inline constexpr const char* VirusScanFlag = "VirusScanFlag";
inline constexpr const char* ProgramPath = "ProgramPath";
inline constexpr const char* ProgramArgs = "ProgramArgs";
}

} // namespace Config

// Group "DownloadTasks": one subgroup per task key.
namespace Task {
inline constexpr const char* Group = "DownloadTasks";
inline constexpr const char* TaskType = "TaskType";
inline constexpr const char* State = "State";
inline constexpr const char* Size = "Size";
inline constexpr const char* CompletedSize = "CompletedSize";
inline constexpr const char* SavePathName = "SavePathName";
inline constexpr const char* TorrentInput = "TorrentInput";
inline constexpr const char* TorrentName = "TorrentName";
inline constexpr const char* SuperSeedingFlag = "SuperSeedingFlag";
inline constexpr const char* TrackerLoginFlag = "TrackerLoginFlag";
inline constexpr const char* TrackerLoginDetails = "TrackerLoginDetails";
inline constexpr const char* IgnoredFiles = "IgnoredFiles";
inline constexpr const char* NewSaveFileNames = "NewSaveFileNames";
inline constexpr const char* URL = "URL";
inline constexpr const char* Referer = "Referer";
inline constexpr const char* MirrorURLs = "MirrorURLs";
inline constexpr const char* URLHostIP = "URLHostIP";
inline constexpr const char* URLCountryCode = "URLCountryCode";
inline constexpr const char* FileHash = "FileHash";
// The file an HTTP/FTP task made (ApFileIdentity's text): only that file is the task's.
inline constexpr const char* FileIdentity = "FileIdentity";
inline constexpr const char* Description = "Description";
inline constexpr const char* CreationTime = "CreationTime";
inline constexpr const char* CommentedFlag = "CommentedFlag";
// A completed task's elapsed time, whole seconds from its last start to its end.
inline constexpr const char* TimeElapsed = "TimeElapsed";
// A failed task's reason, in the program's words, so that it comes back failed and says why;
// and the path those words name, if any. Both are written with every failure and read only
// beside a failed state.
inline constexpr const char* FailureReason = "FailureReason";
inline constexpr const char* FailurePath = "FailurePath";
}

// Group "ToolbarSearch": the search field's history.
namespace ToolbarSearch {
inline constexpr const char* Group = "ToolbarSearch";
inline constexpr const char* Records = "Records";
inline constexpr const char* MaxNum = "MaxNum";
}

} // namespace ApKeys

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>นี่คือไฟล์ที่เรียกใช้งานได้
โปรดสแกนไวรัสก่อนเปิด</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>ApConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>พร็อกซี</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>ความปลอดภัย</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>เนื้อหา</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>สแกนไวรัส</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>แคชดิสก์</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>การตั้งค่าทั่วไป</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>การตั้งค่าพื้นฐาน</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>เริ่ม Vorla โดยอัตโนมัติเมื่อเปิดระบบ</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>ย่อไปที่ถาดระบบเมื่อคลิกปุ่มปิด</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>แจ้งเตือนเมื่องานเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>ตรวจหาอัปเดตโดยอัตโนมัติทุกครั้งที่เริ่ม Vorla</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>ขีดจำกัดการแสดงแบนด์วิดท์ในแผงความเร็ว:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>แสดงหน้าต่างลอย</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>การตั้งค่าการดาวน์โหลด</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>ดาวน์โหลดไปที่:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>ตรวจจับ URL ในคลิปบอร์ดสำหรับชนิดไฟล์</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>ชนิดไฟล์ที่ตรวจจับ:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>จำนวนส่วนสูงสุดสำหรับงาน HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>จำนวนครั้งสูงสุดที่ลองใหม่:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>การตั้งค่าเครือข่าย</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>ช่วงพอร์ตรับฟังและการส่งต่อพอร์ต</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>พอร์ตรับฟัง -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>จาก:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>ถึง:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>พอร์ตสุ่ม</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>เปิดใช้การแมปพอร์ต UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>เปิดใช้การแมปพอร์ต NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>การเชื่อมต่อและแบนด์วิดท์</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>จำนวนการเชื่อมต่อสูงสุด:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>ขีดจำกัดการเชื่อมต่อ TCP แบบเปิดครึ่ง</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>จำกัดแบนด์วิดท์</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>อัปโหลด:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>ดาวน์โหลด:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>การแชร์และการซีด</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>อัตราส่วนการแชร์ (อัปโหลด/ดาวน์โหลด):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>เวลาซีดสูงสุด:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>วิธีค้นหาแหล่งข้อมูล</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>เครือข่าย DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (ค้นหาบริการในเครือข่ายท้องถิ่น)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>เครือข่าย Vorla</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>การตั้งค่าพร็อกซี</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>รายการพร็อกซีเซิร์ฟเวอร์สาธารณะ</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>โฮสต์:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ชนิด:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>พร็อกซี - ค้นหาทรัพยากร</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>ไม่ใช้พร็อกซี</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>โหลดการตั้งค่าจากรายการพร็อกซีเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>พร็อกซี - ดาวน์โหลด HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>พร็อกซี - ดาวน์โหลด P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>การตั้งค่าความปลอดภัย</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>เข้ารหัสสตรีมข้อมูลขาเข้าและขาออก</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>บล็อกช่วงที่อยู่ IP ต่อไปนี้</translation>
    </message>
    <message>
        <source>From</source>
        <translation>จาก</translation>
    </message>
    <message>
        <source>To</source>
        <translation>ถึง</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบออก</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>การตั้งค่าล็อกเนื้อหา</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>การล็อกเนื้อหาช่วยให้คุณกรองคำค้นหาที่ระบุและล็อกเนื้อหาบางอย่างด้วยการควบคุมโดยผู้ปกครอง</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>โปรดใส่รหัสผ่านเพื่อปลดล็อก</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ปลดล็อก</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>โปรดใส่รหัสผ่านสองครั้งเพื่อล็อก</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>คำสำคัญ:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ล็อก</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>การตั้งค่าการสแกนไวรัส</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>สแกนไฟล์ที่ดาวน์โหลดด้วยโปรแกรมป้องกันไวรัสต่อไปนี้</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>พาธโปรแกรม:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>เรียกดู...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>อาร์กิวเมนต์โปรแกรม:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>การตั้งค่าแคชดิสก์</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Vorla จัดการโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>การตั้งค่าที่กำหนดเอง</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>ขนาดแคช:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>เวลาหมดอายุแคช:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>วินาที</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>รีเซ็ตทั้งหมด</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>ต้องการรีเซ็ตการตั้งค่าทั้งหมดหรือไม่ กดตกลงเพื่อยืนยัน</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>เนื้อหาถูกล็อกแล้ว แก้ไขล่าสุด:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>เนื้อหายังไม่ถูกล็อก แก้ไขล่าสุด:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>โปรดใส่รหัสผ่านสองครั้ง</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>รหัสผ่านทั้งสองไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>โปรดใส่รหัสผ่านที่มีตัวอักษรหรือตัวเลขอย่างน้อย 6 ตัว</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>รหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>เลือกพาธที่บันทึก</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>เลือกโปรแกรมสแกนไวรัส</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: พอร์ตใน &quot;%2&quot; ต้องน้อยกว่าพอร์ตใน &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: ขีดจำกัด 0 %2 จะไม่จำกัดสิ่งใดเลย โปรดป้อนอย่างน้อย 1 %2 ใน &quot;%3&quot; และ &quot;%4&quot; หรือเลือก &quot;%5&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; ถึง &quot;%2&quot; ไม่ใช่ช่วงที่อยู่ IP ที่บล็อกได้: &quot;%3&quot; และ &quot;%4&quot; ต้องเป็นที่อยู่ที่สมบูรณ์ และ &quot;%4&quot; ต้องไม่น้อยกว่า &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>โปรดเพิ่มช่วงที่อยู่ IP ที่จะบล็อกด้วย &quot;%1&quot; หรือยกเลิกการเลือก &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>โปรดเลือกโปรแกรมป้องกันไวรัสด้วย &quot;%1&quot; หรือยกเลิกการเลือก &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; ไม่ใช่โปรแกรมที่เรียกใช้ได้ โปรดเลือกโปรแกรมป้องกันไวรัสด้วย &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>การเชื่อมต่อถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>ไม่พบโฮสต์</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>การเชื่อมต่อหมดเวลา</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>เซิร์ฟเวอร์ปิดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>การเชื่อมต่อที่ปลอดภัยล้มเหลว: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>เซิร์ฟเวอร์ตอบกลับ %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>ข้อผิดพลาดของ FTP: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>เขียน %1 ไม่ได้: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>เขียน %1 ไม่ได้: ไฟล์มีขนาด %2 ไบต์ แทนที่จะเป็น %3 ไบต์</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>เขียน %1 ไม่ได้: มีไฟล์อื่นมาอยู่แทนที่</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>ไม่ได้เขียน: งานอื่นใช้ %1 อยู่</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>ไม่ได้เขียน: มี %1 อยู่แล้วและไม่ใช่ของงานนี้</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>ข้อมูลเมตาของทอร์เรนต์ใหญ่กว่า %1 ไบต์ที่โปรแกรมนี้รับได้</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>เซิร์ฟเวอร์ส่งข้อมูลเกิน %1 ไบต์ที่แจ้งไว้</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>เซิร์ฟเวอร์จบไฟล์หลังจากส่ง %1 จาก %2 ไบต์ที่แจ้งไว้</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>เซิร์ฟเวอร์ส่งความยาวที่ขัดแย้งกัน</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>ไฟล์บนเซิร์ฟเวอร์มีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>เซิร์ฟเวอร์ส่งส่วนของไฟล์ที่ไม่ตรงกับที่ขอ</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>เปลี่ยนเส้นทางมากเกินไป</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>ถูกเปลี่ยนเส้นทางไปยังที่อยู่ที่ดึงข้อมูลไม่ได้</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>เซิร์ฟเวอร์ปิดการเชื่อมต่อก่อนจบ</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>ไม่มีการเชื่อมต่อกับเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>เซิร์ฟเวอร์ไม่ได้แจ้งขนาดของไฟล์</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>การตอบกลับ HTTP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>เซิร์ฟเวอร์ส่งส่วนหัวที่ยาวเกินไป</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>เซิร์ฟเวอร์ส่งความยาวที่ไม่ใช่ตัวเลขธรรมดา</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>เซิร์ฟเวอร์ส่งไฟล์ด้วยการเข้ารหัสการถ่ายโอนที่ไม่รองรับ: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>ส่วนท้ายของการตอบกลับแบบแบ่งก้อนมีรูปแบบผิด</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 มีการขึ้นบรรทัดใหม่หรืออักขระ NUL จึงไม่ได้ส่งข้อมูลใด</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (การเปลี่ยนเส้นทางครั้งที่ %2 ที่ %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>การเชื่อมต่อที่ปลอดภัยล้มเหลว</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>ไม่พบพร็อกซี</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>พร็อกซีปฏิเสธการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>ไม่มีการเชื่อมต่อกับพร็อกซี</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>พร็อกซีปฏิเสธคำขอ</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>พร็อกซีตอบกลับ %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>ข้อผิดพลาดของเครือข่าย (รหัส %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>ไม่สามารถดึงข้อมูลที่อยู่นี้ผ่าน HTTP ได้</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>ก้อนข้อมูลของการตอบกลับไม่ตรงกับบรรทัดขนาด</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>ไม่ได้เขียน: %1 ไม่มีอยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>ถูกยกเลิก</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>อาร์กิวเมนต์ไม่ถูกต้อง: มีการขึ้นบรรทัดใหม่หรืออักขระ NUL</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>ไม่ได้เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>เชื่อมต่อกับโฮสต์ไม่สำเร็จ:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>ดาวน์โหลดไฟล์ไม่สำเร็จ:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>การเชื่อมต่อถูกปิด</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>การเชื่อมต่อหมดเวลา</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>การตอบกลับของเซิร์ฟเวอร์ยาวเกินไป</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>ขนาดชิ้นส่วนไม่ถูกต้อง: %1 ไบต์</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>แสดงรายการ %1 ไม่สำเร็จ: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 ไม่มีข้อมูลที่จะใส่ในทอร์เรนต์</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>อ่าน %1 ไม่สำเร็จ: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>หยุดการสร้างทอร์เรนต์แล้ว</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>เขียน %1 ไม่สำเร็จ: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>สร้างทอร์เรนต์ไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>ไฟล์ทอร์เรนต์ว่างเปล่า</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>ไฟล์ต่าง ๆ สั้นลงระหว่างที่อ่าน</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>ไฟล์สั้นลงระหว่างที่อ่าน</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>ไม่ใช่ไฟล์ปกติ</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>ค่าแฮช SHA-1 ใช้งานไม่ได้</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>คำขอถูกยกเลิก</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>ฟิลด์ส่วนหัว %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>ชื่อโฮสต์ของพร็อกซี</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>ชื่อผู้ใช้ของพร็อกซี</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>รหัสผ่านของพร็อกซี</translation>
    </message>
</context>
<context>
    <name>ApInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>Vorla ที่กำลังทำงานอยู่ไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>Vorla ที่กำลังทำงานอยู่ปิดการเชื่อมต่อโดยไม่รับลิงก์</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>ส่งพาธให้ Vorla ที่กำลังทำงานอยู่ไม่ได้ เพราะพาธมี &quot;}&quot;: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla ทำงานอยู่แล้ว แต่ใช้ซ็อกเก็ตภายในเครื่องของ Vorla ไม่ได้: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla ทำงานอยู่แล้ว แต่ไม่ตอบสนองทางซ็อกเก็ตภายในเครื่อง (%1)</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>ซ็อกเก็ตภายในเครื่อง %1 เป็นของผู้ใช้อื่น จึงไม่ได้ส่งลิงก์</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla ทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>ส่งลิงก์ให้ Vorla ที่กำลังทำงานอยู่ไม่ได้ (%1)</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>โฟลเดอร์ %1 สำหรับซ็อกเก็ตภายในเครื่องของ Vorla เป็นของผู้ใช้อื่นหรือผู้อื่นเข้าถึงได้</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>งานใหม่</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>ไฟล์ในทอร์เรนต์</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>ชื่อทอร์เรนต์:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>ผู้เผยแพร่:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>โปรแกรมที่ใช้สร้าง:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>เวลาที่สร้าง:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>ชื่อไฟล์ต้นฉบับ</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>ชื่อไฟล์ที่บันทึก</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ขนาดไฟล์</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>พาธที่บันทึกไฟล์:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>เรียกดู</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>ข้อมูลพื้นฐาน</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>จำนวนชิ้นส่วน:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>ขนาดชิ้นส่วน:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info Hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>ลิงก์ Magnet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>ความคิดเห็น</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>ข้อมูลเพิ่มเติม</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>แทร็กเกอร์</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>เข้าสู่ระบบแทร็กเกอร์</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>โหนด DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>เว็บซีด</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>เริ่มดาวน์โหลด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>ผู้อ้างอิง:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>พาธที่บันทึก:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>เปลี่ยนชื่อ:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>คำอธิบาย:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>การยืนยันตัวตน</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>URL มิเรอร์</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>การตั้งค่าพร็อกซี</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>รายการพร็อกซีเซิร์ฟเวอร์สาธารณะบนอินเทอร์เน็ต (ไม่ต้องยืนยันตัวตน)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>โฮสต์:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ชนิด:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>ไม่ใช้พร็อกซี</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>โหลดการตั้งค่าจากรายการพร็อกซีเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>การตั้งค่าพื้นฐาน</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>เพิ่มไฟล์เดียวลงในทอร์เรนต์</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>เพิ่มโฟลเดอร์ไฟล์ลงในทอร์เรนต์</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>เพิ่มไฟล์:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>ขนาดรวม:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>32 KB</source>
        <translation>32 KB</translation>
    </message>
    <message>
        <source>64 KB</source>
        <translation>64 KB</translation>
    </message>
    <message>
        <source>128 KB</source>
        <translation>128 KB</translation>
    </message>
    <message>
        <source>256 KB</source>
        <translation>256 KB</translation>
    </message>
    <message>
        <source>512 KB</source>
        <translation>512 KB</translation>
    </message>
    <message>
        <source>1024 KB</source>
        <translation>1024 KB</translation>
    </message>
    <message>
        <source>2048 KB</source>
        <translation>2048 KB</translation>
    </message>
    <message>
        <source>4096 KB</source>
        <translation>4096 KB</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>พาธทอร์เรนต์:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>แทร็กเกอร์:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>ใช้แทร็กเกอร์เริ่มต้น</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL ผู้เผยแพร่:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>ความคิดเห็น:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>การตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>เพิ่มโหนด DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>เพิ่มเว็บซีด</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>ตั้งเป็นทอร์เรนต์ส่วนตัว</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>เปิดใช้ซูเปอร์ซีด</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; ย้อนกลับ</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>ถัดไป &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>สร้าง</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>งาน HTTP/FTP ใหม่</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>เลือกพาธที่บันทึก</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>URL ไม่ถูกต้อง โปรดตรวจสอบ URL ที่ป้อน</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>ไม่มีพาธที่คุณเลือก โปรดเลือกพาธอื่น</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>มีไฟล์ชื่อเดียวกันอยู่แล้ว โปรดเลือกพาธที่บันทึกหรือชื่อไฟล์อื่น</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>URL มิเรอร์อย่างน้อยหนึ่งรายการไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>คุณสมบัติงาน HTTP/FTP</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>งาน BT ใหม่</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 ขนาดไฟล์ - %3 พื้นที่ว่างในดิสก์</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>โหลดทอร์เรนต์ผิดพลาด: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>คัดลอกไฟล์ทอร์เรนต์ไปยัง %1 ไม่ได้</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>ดาวน์โหลดทอร์เรนต์ไม่สำเร็จ โปรดลองทอร์เรนต์อื่น</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>คุณสมบัติงาน BT</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>ไฟล์ใหญ่เกินไป โปรดตรวจสอบว่าเป็นทอร์เรนต์ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>ไฟล์ว่างเปล่า โปรดตรวจสอบว่าเป็นทอร์เรนต์ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>นี่ไม่ใช่ไฟล์ทอร์เรนต์ที่ถูกต้อง โปรดเลือกไฟล์อื่น</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>สร้างทอร์เรนต์ใหม่</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>เพิ่มโฟลเดอร์:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>เพิ่มไฟล์ลงในทอร์เรนต์</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>อ่านโฟลเดอร์ไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>ทอร์เรนต์ (*.torrent);;ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>กำลังสร้างทอร์เรนต์ โปรดรอจนกว่าจะเสร็จ</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>สร้างด้วย Vorla เยี่ยมชม %1 เพื่อดาวน์โหลดเพิ่มเติม</translation>
    </message>
</context>
<context>
    <name>ApOpenLinkGui</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>พาธที่บันทึก:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>ลิงก์ Magnet หรือ Info Hash ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>ลิงก์ Magnet ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Info Hash ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>โปรดใส่ URL ของไฟล์ทอร์เรนต์:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>โปรดใส่ลิงก์ Magnet หรือ Info Hash ของทอร์เรนต์:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>เปิดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>เลือกพาธที่บันทึก</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>ดาวน์โหลดทอร์เรนต์ไม่สำเร็จ %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>โปรดเลือกพาธที่บันทึก</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>งานดาวน์โหลดที่ยังไม่เสร็จ: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>เวลาที่เหลือ: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>ตั้งเวลางาน</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>ไม่มีอัปเดต</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>มีอัปเดตใหม่</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>ยกเลิกการอัปเดตแล้ว</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>อัปเดตไม่สำเร็จ - เชื่อมต่อกับเซิร์ฟเวอร์ไม่ได้</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>อัตราดาวน์โหลด: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>อัตราอัปโหลด: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>ไม่มีงานที่กำลังทำงาน</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>อัปเดตไม่สำเร็จ - ตัวตรวจสอบการอัปเดตไม่ตอบสนอง</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>เปิดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>คำขอล้มเหลว</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>คำขอถูกยกเลิก</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>ตั้งเวลางาน</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>ปิดเครื่องเมื่อดาวน์โหลดเสร็จ</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>ตั้งเวลางาน</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>เริ่มดาวน์โหลดทั้งหมด</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>หยุดดาวน์โหลดทั้งหมดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>หยุดดาวน์โหลดทั้งหมด</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>งานจะเริ่มเมื่อถึงเวลาที่กำหนด
เวลาปัจจุบัน: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>ไม่มีประวัติการค้นหา</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>ล้างประวัติการค้นหา</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>ทอร์เรนต์ใหม่</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>ผลการสร้างทอร์เรนต์</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>พาธทอร์เรนต์:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info Hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>ลิงก์ Magnet:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>เริ่มซีดโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>สร้างทอร์เรนต์ไม่สำเร็จ: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>โปรดเยี่ยมชม </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> เพื่อดาวน์โหลดเพิ่มเติม</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>โหมดเข้ารหัสสตรีม</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>เนื้อหาที่เลือกถูกล็อกโดยการควบคุมโดยผู้ปกครอง</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>คำสำคัญที่ป้อนถูกกรองโดยการควบคุมโดยผู้ปกครอง</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>โปรดอัปเกรดเป็นรุ่นใหม่เพื่อผลลัพธ์ที่ดีขึ้น</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>ไฟล์ P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>วิดีโอเว็บ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>ค้นหาเพิ่มเติม</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>หน้าก่อนหน้า</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>หน้าถัดไป</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>แหล่งที่มา</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>หมวดหมู่</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>ยอดนิยม</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>เพลง</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>แชร์ไฟล์</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>บันทึกวิดีโอ</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>แปลงวิดีโอ</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>แชร์วิดีโอ</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>บันทึกเสียง</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>แปลงเสียง</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>ฟอรัม</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>ผู้ติดต่อ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>ซีด</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>บันทึกเป็น MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>บันทึกเป็น MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>โปรดใส่ URL ของวิดีโอเว็บ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>เล่นวิดีโอ</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>ดาวน์โหลดวิดีโอ</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>เล่นเพลง</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>ดาวน์โหลดเพลง</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>โปรดใส่ URL ของวิดีโอเว็บ (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>ใส่ URL ของวิดีโอเว็บที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>โปรดยืนยันว่าคุณอายุเกิน 18 ปี</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>การค้นหาถูกล็อก</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>ดูเพิ่มเติม</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>ต้องเข้าสู่ระบบ คลิก &apos;ดูเพิ่มเติม&apos; เพื่อดูรายละเอียด</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>ไม่พบผลลัพธ์ที่ต้องการใช่ไหม คลิกที่นี่เพื่อค้นหาเพิ่มเติม</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>เชื่อมต่อกับเซิร์ฟเวอร์ไม่สำเร็จ โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>เกม</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>หนังสือ</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ทีวี</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>อนิเมะ</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>เชื่อมต่อกับเซิร์ฟเวอร์ไม่ได้</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>แสดงความคิดเห็น</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>เว็บไซต์</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>คะแนน</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>ความคิดเห็น</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>กำลังโหลด</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>คำขอหมดเวลา</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>แสดงความคิดเห็นหลังดาวน์โหลดเสร็จ</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>คำขอล้มเหลว</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>ความคิดเห็นและคะแนนจากผู้ใช้</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>ไม่มีความคิดเห็น</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>แสดงความคิดเห็นไปแล้ว</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>ภาพยนตร์</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>ไม่พบผลลัพธ์</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>ชื่องาน</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>ความคืบหน้า</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>แหล่งที่มา</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>คิว</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>เวลาที่เหลือ</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>เวลาที่ผ่านไป</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>เวลาที่สร้าง</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>ดาวน์โหลดแล้ว:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>ความพร้อมใช้งาน:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>สำเนาที่กระจาย:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>เปิดใช้ซูเปอร์ซีด</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>จำกัดการดาวน์โหลด:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>ไม่จำกัด</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>จำกัดการอัปโหลด:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>อัตราส่วนการแชร์:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>พาธที่บันทึก:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>หน้า:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>ชื่อไฟล์ที่บันทึก</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>ความคืบหน้า</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>ลำดับความสำคัญ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>แสดงตัวอย่าง</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>เพียร์</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>ที่อยู่ IP ของเพียร์</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>สถานะเพียร์</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>ชนิดเพียร์</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>ไคลเอนต์ของเพียร์</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>แหล่งที่มาของเพียร์</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>ความคืบหน้าของเพียร์</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>อัตราดาวน์โหลด</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>อัตราอัปโหลด</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ดาวน์โหลดแล้ว</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>อัปโหลดแล้ว</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>จำกัดการดาวน์โหลด</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>จำกัดการอัปโหลด</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>ความคิดเห็นจากผู้ใช้</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>สถิติ</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>งานปัจจุบัน</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>อัตราดาวน์โหลด:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>การเชื่อมต่อ:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>เวลาทำงาน:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>แทร็กเกอร์สำรอง:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>ขนาดรวม:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>อัตราอัปโหลด:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>อัปโหลดแล้ว:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>ซีด:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>เวลาซีด:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>ประกาศครั้งถัดไป:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>ขนาดดาวน์โหลด:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>เสียหาย:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>สูญเปล่า:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>เพียร์:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>ทอร์เรนต์ส่วนตัว:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>แทร็กเกอร์ปัจจุบัน:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>สถิติรวม</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>พอร์ตรับฟัง:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>ขนาดแคช:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>โหนด DHT ที่ใช้งาน:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>แคชอ่านที่พบ:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>จำนวนการเชื่อมต่อ:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>แคชเขียนที่พบ:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ชื่อไฟล์:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>ตัวอย่าง:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>แฮช SHA-1 ของไฟล์:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>ตำแหน่งโฮสต์ของ URL:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>URL แหล่งที่มา</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>งานทั้งหมด</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>แชร์/ซีด</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>แชร์</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>ดาวน์โหลดยอดนิยม</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>รายการโปรด</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>คลังของฉัน</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>หมวดหมู่</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>วันที่แก้ไข</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบออก</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>งาน(&amp;T)</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>ดาวน์โหลด BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>ตัวเลือก(&amp;O)</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>โหมดจำกัดแบนด์วิดท์</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ช่วยเหลือ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>ภาษา(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>เครื่องมือ(&amp;U)</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>แถบเครื่องมือหลัก</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>แถบค้นหา</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>แผงแสดงความเร็ว</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>งาน</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>เปิดไฟล์ทอร์เรนต์</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>เริ่มงาน</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>หยุดงาน</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ช่วยเหลือ</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>ตรวจหาอัปเดต</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>เปิด URL ทอร์เรนต์</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>เปิดลิงก์ Magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>ดาวน์โหลด HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>ดาวน์โหลดรูปภาพจากเว็บ</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>สร้างทอร์เรนต์ใหม่</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>สร้างทอร์เรนต์</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>แบนด์วิดท์ต่ำ</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>แบนด์วิดท์ปานกลาง</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>แบนด์วิดท์สูง</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>โหมดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>ตั้งเวลางาน</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>แสดงหน้าต่างลอย</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>เรียกใช้เมื่อเปิดระบบ</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>ตรวจจับคลิปบอร์ด</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>แจ้งเตือนเมื่องานเสร็จ</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>หน้าค้นหา</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>เล่นวิดีโอ MP4/FLV</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>ตรวจสอบความสมบูรณ์ของไฟล์</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>แปลงเสียง/วิดีโอ</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>คำถามที่พบบ่อย</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>บอกเพื่อน</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>ลิงก์มาหาเรา</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>รายงานข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>ผู้ติดต่อ</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>เกี่ยวกับ Vorla</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>danske</source>
        <translation>danske</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Shift+D</source>
        <translation>Shift+D</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Shift+E</source>
        <translation>Shift+E</translation>
    </message>
    <message>
        <source>suomalainen</source>
        <translation>suomalainen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Shift+G</source>
        <translation>Shift+G</translation>
    </message>
    <message>
        <source>ελληνικά</source>
        <translation>ελληνικά</translation>
    </message>
    <message>
        <source>Ctrl+Shift+G</source>
        <translation>Ctrl+Shift+G</translation>
    </message>
    <message>
        <source>italiano</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Shift+I</source>
        <translation>Shift+I</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Shift+J</source>
        <translation>Shift+J</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Shift+K</source>
        <translation>Shift+K</translation>
    </message>
    <message>
        <source>norske</source>
        <translation>norske</translation>
    </message>
    <message>
        <source>Shift+N</source>
        <translation>Shift+N</translation>
    </message>
    <message>
        <source>polski</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Shift+P</source>
        <translation>Shift+P</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Shift+R</source>
        <translation>Shift+R</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>svenska</source>
        <translation>svenska</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>ไทย</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Türk</source>
        <translation>Türk</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>Український</source>
        <translation>Український</translation>
    </message>
    <message>
        <source>Shift+U</source>
        <translation>Shift+U</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>ลบเฉพาะงาน</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>ลบงาน</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>ลบงานและไฟล์</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>เลื่อนขึ้นในคิว</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>เลื่อนลงในคิว</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>ย้ายไปบนสุด</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>ย้ายไปล่างสุด</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>ตรวจสอบไฟล์อีกครั้ง</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>ประกาศไปยังแทร็กเกอร์อีกครั้ง</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>เปิดไฟล์</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>เปิดโฟลเดอร์ที่เก็บไฟล์</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>คุณสมบัติ</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>ส่งออกทอร์เรนต์</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>เริ่มงานทั้งหมด</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>หยุดงานทั้งหมดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>หยุดงานทั้งหมด</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>โฟลเดอร์ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>เพิ่มลำดับความสำคัญ</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>ลดลำดับความสำคัญ</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>แสดงตัวอย่างไฟล์สื่อ</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>ค้นหาตำแหน่ง</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>บล็อกเพียร์</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>ตัวกรอง IP</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>เลิกบล็อก IP ทั้งหมด</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>แสดง Vorla</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>แสดง/ซ่อน Vorla</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>เอกสารล่าสุด</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>เอกสารของฉัน</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>เดสก์ท็อป</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>โฟลเดอร์หลักของผู้ใช้</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>ค้นหาทรัพยากร BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>ค้นหาวิดีโอเว็บ</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>ค้นหาเพิ่มเติม...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>เพิ่ม...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>เพิ่มหมวดหมู่</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>จับภาพเสียง/วิดีโอ</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>งานใหม่</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>ลบงาน</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>พร้อม</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>ทรัพยากร</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>ดาวน์โหลดรูปภาพจากเว็บ</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>ไม่พบ Recaster ในเครื่องของคุณ ต้องการดาวน์โหลดและติดตั้งหรือไม่</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>โปรแกรมจัดการดาวน์โหลดสำหรับ HTTP, FTP และ BitTorrent</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>ไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>เอกสาร</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>เกม</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>เว็บ</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>หมวดหมู่ใหม่</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>บุ๊กมาร์กเว็บไซต์</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL เว็บไซต์</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>URL ไม่ถูกต้อง โปรดลอง URL อื่น</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>ชื่อเว็บไซต์</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>เพิ่มไฟล์ลงในคลัง</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>ต้องการลบหมวดหมู่นี้หรือไม่</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>มีทอร์เรนต์เดียวกันอยู่แล้ว โปรดเลือกทอร์เรนต์อื่น</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>มีงานที่ใช้พาธเดียวกันอยู่แล้ว ไม่สามารถเพิ่มงานนี้ได้</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>นี่ไม่ใช่ไฟล์ทอร์เรนต์ที่ถูกต้อง โปรดเลือกไฟล์อื่น</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>ลิงก์ทอร์เรนต์ไม่ถูกต้อง โปรดลองลิงก์อื่น</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>ลิงก์ Magnet ไม่ถูกต้อง โปรดลองลิงก์อื่น</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Info Hash ไม่ถูกต้อง โปรดลองค่าอื่น</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>บันทึกงานไม่ได้ โปรดตรวจสอบว่าโฟลเดอร์การตั้งค่าเขียนได้</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>เปิดไฟล์ทอร์เรนต์</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>ทอร์เรนต์ (*.torrent);;ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>กำลังโหลด</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>หยุดแล้ว</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>กำลังซีด</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>กำลังตรวจสอบ</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>ไม่มีอยู่</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ปานกลาง</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>สูงขึ้น</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>สูงสุด</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>ทั้งหมด %1 ไฟล์ - %2 หน้า</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>กำลังดึงข้อมูล</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>อยู่ในคิว</translation>
    </message>
    <message>
        <source>True</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>False</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>แนะนำให้ใช้ซูเปอร์ซีดเฉพาะผู้ซีดรายแรกเท่านั้น ต้องการดำเนินการต่อหรือไม่</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>ยกเลิกงานที่ตั้งเวลาไว้</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>ตั้งเวลางานแล้ว</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>ปิดเครื่องเมื่อดาวน์โหลดเสร็จ</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>ปิดเครื่อง</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>เริ่มงานทั้งหมด</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>หยุดงานทั้งหมดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>หยุดงานทั้งหมด</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>แทร็กเกอร์</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>เครือข่าย DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>การแลกเปลี่ยนเพียร์</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>เครือข่ายท้องถิ่น</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>แคช</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>ไคลเอนต์ BT</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>เว็บซีด</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>คุณ choke เพียร์</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>เพียร์ choke คุณ</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>เพียร์สนใจไฟล์ของคุณ</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>คุณสนใจไฟล์ของเพียร์</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>แฮนด์เชกโพรโทคอล</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>การเชื่อมต่อขาออก</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>เพียร์อยู่ในโหมดอัปโหลด</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>อยู่ในคิว</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [เข้ารหัส]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>ต้องการบล็อกเพียร์นี้หรือไม่</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>ซ่อน Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>การแจ้งเตือนอัปเดต</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>ไม่มีงานที่กำลังทำงาน</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>ต้องการลบทั้งงานและไฟล์หรือไม่ กดตกลงเพื่อยืนยัน</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>ขั้นสูง...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>งานนี้เสียหาย ไม่สามารถส่งออกทอร์เรนต์ได้</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>ส่งออกทอร์เรนต์ไม่ได้</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla รับลิงก์จากการเริ่มโปรแกรมครั้งต่อ ๆ ไปไม่ได้: เปิดซ็อกเก็ตภายในเครื่องไม่ได้ (%1)</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>ล้มเหลว: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>กำลังเขียนรายการดาวน์โหลดลงดิสก์ก่อนปิด Vorla...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>สถานะ:</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>สคริปต์ของเว็บไซต์ทำงานนานเกินเวลาที่กำหนด</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>สคริปต์ของเว็บไซต์ทำงานไม่เสร็จภายในเวลาทำงานที่กำหนด</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>สคริปต์ของเว็บไซต์ใช้เวลาประมวลผลเกินกว่าที่อนุญาต</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>สคริปต์ของเว็บไซต์ใช้หน่วยความจำเกินกว่าที่อนุญาต</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>สคริปต์ของเว็บไซต์เปิดคำขอมากเกินไป</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>นิพจน์ปกติของสคริปต์ของเว็บไซต์ซ้อนกันลึกเกินไป</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>สคริปต์ของเว็บไซต์หยุดทำงานเนื่องจากข้อผิดพลาด</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>สคริปต์ของเว็บไซต์มีขนาดใหญ่กว่า %1 MiB</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>สคริปต์ของเว็บไซต์ถูกหยุด</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>โปรแกรมที่เรียกใช้สคริปต์ของเว็บไซต์ทำงานล้มเหลว</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>คำตอบของสคริปต์ของเว็บไซต์มีขนาดใหญ่กว่า %1 MiB</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>เว็บไซต์วิดีโอไม่ตอบสนองต่อสคริปต์ของเว็บไซต์</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>สคริปต์ของเว็บไซต์ไม่พบวิดีโอในหน้านี้</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>ไม่มีสคริปต์ของเว็บไซต์ที่ใช้ได้สำหรับเว็บไซต์วิดีโอนี้</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>สคริปต์ของเว็บไซต์ให้ที่อยู่ที่ไม่สามารถดาวน์โหลดได้</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>จากสคริปต์ของเว็บไซต์ %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>ไม่รองรับบริการวิดีโอนี้</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>สตรีมมิง Adobe Flash</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL ไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Getting info...</source>
        <translation>กำลังดึงข้อมูล...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>กำลังอัปเดตข้อมูล...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>พร้อม</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>อยู่ในคิว...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>กำลังดาวน์โหลด...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ดาวน์โหลดแล้ว</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>กำลังแปลง...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>แปลงแล้ว</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>ถูกบล็อก</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>ลบแล้ว</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>กำลังดาวน์โหลดต่อ...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>ต้องเข้าสู่ระบบ...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/วินาที</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>สร้างโฟลเดอร์ปลายทางไม่ได้</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>สร้างไฟล์ปลายทางไม่ได้</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>มีการดาวน์โหลดอื่นทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>ขนาดไฟล์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>ไม่พบวิดีโอที่จะดาวน์โหลดต่อ</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>ดาวน์โหลดต่อไม่ได้</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>เพิ่มข้อมูลต่อท้ายไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>ถึงจำนวนการเปลี่ยนเส้นทาง HTTP สูงสุดที่อนุญาตแล้ว</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>การเชื่อมต่อกับเซิร์ฟเวอร์ระยะไกลหมดเวลา</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>เซิร์ฟเวอร์ระยะไกลปฏิเสธการเชื่อมต่อ (เซิร์ฟเวอร์ไม่รับคำขอ)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>ไม่พบชื่อโฮสต์ระยะไกล (ชื่อโฮสต์ไม่ถูกต้อง)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>การเข้าถึงเนื้อหาระยะไกลถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>ไม่พบเนื้อหาระยะไกลบนเซิร์ฟเวอร์ </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>ไม่พบ flvstreamer (ดาวน์โหลดจากเซิร์ฟเวอร์ RTMP ไม่ได้)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>เปิดไฟล์ปลายทางไม่ได้</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>เชื่อมต่อกับเซิร์ฟเวอร์ RTMP ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>ดาวน์โหลดไฟล์ FLV ต่อไม่ได้</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>ดาวน์โหลดไม่ครบ (เนื่องจากข้อผิดพลาดในการดาวน์โหลด)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>เริ่มต้น pthread_create ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>ไม่พบไฟล์ที่จะดาวน์โหลดต่อ</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>ข้อผิดพลาดในการเชื่อมต่อ: ดาวน์โหลดวิดีโอไม่ได้</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>พิมพ์เอกสาร</translation>
    </message>
</context>
</TS>

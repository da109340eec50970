<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message id="addDish">
        <source>Add Dish</source>
        <translation>메뉴 추가</translation>
    </message>
    <message id="addDishesFromMenu">
        <source>Add dishes from the menu</source>
        <translation>메뉴판에서 메뉴 추가</translation>
    </message>
    <message id="addedToCart">
        <source>%1 added to cart</source>
        <translation>%1을(를) 장바구니에 담았습니다</translation>
    </message>
    <message id="addNew">
        <source>Add New</source>
        <translation>새로 추가</translation>
    </message>
    <message id="addNewCategory">
        <source>Add New Category</source>
        <translation>새 카테고리 추가</translation>
    </message>
    <message id="addNewDish">
        <source>Add New Dish</source>
        <translation>새 메뉴 추가</translation>
    </message>
    <message id="addStaff">
        <source>Add Staff</source>
        <translation>직원 추가</translation>
    </message>
    <message id="addToCartWithPrice">
        <source>Add to Cart - %1</source>
        <translation>장바구니에 담기 - %1</translation>
    </message>
    <message id="addToThis">
        <source>Add to this</source>
        <translation>이 주문에 추가</translation>
    </message>
    <message id="advancedReports">
        <source>Advanced Reports</source>
        <translation>고급 보고서</translation>
    </message>
    <message id="advancedReportsSubtitleFull">
        <source>Sales analytics, best sellers &amp; insights</source>
        <translation>매출 분석, 인기 메뉴 및 인사이트</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="allDishes">
        <source>All Dishes</source>
        <translation>전체 메뉴</translation>
    </message>
    <message id="allTables">
        <source>All Tables</source>
        <translation>전체 테이블</translation>
    </message>
    <message id="appInformation">
        <source>App Information</source>
        <translation>앱 정보</translation>
    </message>
    <message id="appInfoSubtitle">
        <source>App information and features</source>
        <translation>앱 정보 및 기능</translation>
    </message>
    <message id="appName">
        <source>Tablebee</source>
        <translation>테이블비</translation>
    </message>
    <message id="appSettingsSection">
        <source>App Settings</source>
        <translation>앱 설정</translation>
    </message>
    <message id="avgOrder">
        <source>Avg Order</source>
        <translation>평균 주문 금액</translation>
    </message>
    <message id="backupCancelled">
        <source>Backup created but sharing was cancelled</source>
        <translation>백업을 만들었지만 공유가 취소되었습니다</translation>
    </message>
    <message id="backupDatabase">
        <source>Backup Database</source>
        <translation>데이터베이스 백업</translation>
    </message>
    <message id="backupDatabaseSubtitle">
        <source>Export and share your data</source>
        <translation>데이터 내보내기 및 공유</translation>
    </message>
    <message id="backupError">
        <source>Error creating backup: %1</source>
        <translation>백업 생성 중 오류: %1</translation>
    </message>
    <message id="backupRestoreSection">
        <source>Backup &amp; Restore</source>
        <translation>백업 및 복원</translation>
    </message>
    <message id="backupSharedSuccess">
        <source>Backup shared successfully!</source>
        <translation>백업을 공유했습니다!</translation>
    </message>
    <message id="basicInformation">
        <source>Basic Information</source>
        <translation>기본 정보</translation>
    </message>
    <message id="bestSellingDishes">
        <source>Best-selling dishes</source>
        <translation>인기 메뉴</translation>
    </message>
    <message id="billDetail">
        <source>Bill Detail</source>
        <translation>계산서 상세</translation>
    </message>
    <message id="billPaidAlready">
        <source>Order %1 has already been paid</source>
        <translation>주문 %1은(는) 이미 결제되었습니다</translation>
    </message>
    <message id="previousMonth">
        <source>Previous month</source>
        <translation>이전 달</translation>
    </message>
    <message id="nextMonth">
        <source>Next month</source>
        <translation>다음 달</translation>
    </message>
    <message id="billNotFound">
        <source>Bill %1 not found</source>
        <translation>계산서 %1을(를) 찾을 수 없습니다</translation>
    </message>
    <message id="brandColors">
        <source>Brand Colors</source>
        <translation>브랜드 색상</translation>
    </message>
    <message id="brandingSettingsSaved">
        <source>Branding settings saved!</source>
        <translation>브랜딩 설정을 저장했습니다!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="cartIsEmpty">
        <source>The cart is empty</source>
        <translation>장바구니가 비어 있습니다</translation>
    </message>
    <message id="casherModule">
        <source>Casher Module</source>
        <translation>계산대 기능</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>카테고리</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message id="categoryAdded">
        <source>Category added</source>
        <translation>카테고리를 추가했습니다</translation>
    </message>
    <message id="categoryAlreadyExists">
        <source>Category already exists</source>
        <translation>이미 있는 카테고리입니다</translation>
    </message>
    <message id="changeAdminPassword">
        <source>Change Admin Password</source>
        <translation>관리자 비밀번호 변경</translation>
    </message>
    <message id="changeAdminPasswordSubtitle">
        <source>Update your admin password</source>
        <translation>관리자 비밀번호를 변경합니다</translation>
    </message>
    <message id="changeLanguage">
        <source>Change Language</source>
        <translation>언어 변경</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message id="changeRole">
        <source>Change Role</source>
        <translation>역할 변경</translation>
    </message>
    <message id="changeTheme">
        <source>Change Theme</source>
        <translation>테마 변경</translation>
    </message>
    <message id="changingPassword">
        <source>Changing Password...</source>
        <translation>비밀번호 변경 중...</translation>
    </message>
    <message id="choosePhoto">
        <source>Choose Photo</source>
        <translation>사진 선택</translation>
    </message>
    <message id="chooseStaffCode">
        <source>Choose your staff code</source>
        <translation>직원 코드를 선택하세요</translation>
    </message>
    <message id="chooseWhereToSaveBackupFile">
        <source>Choose where to save your backup file (.zip format)</source>
        <translation>백업 파일(.zip 형식)을 저장할 위치를 선택하세요</translation>
    </message>
    <message id="clearDate">
        <source>Clear Date</source>
        <translation>날짜 지우기</translation>
    </message>
    <message id="closingMessage">
        <source>Closing message</source>
        <translation>맺음말</translation>
    </message>
    <message id="confirmDelete">
        <source>Confirm Delete</source>
        <translation>삭제 확인</translation>
    </message>
    <message id="confirmDeleteDish">
        <source>Delete this dish?</source>
        <translation>이 메뉴를 삭제할까요?</translation>
    </message>
    <message id="confirmNewPassword">
        <source>Confirm New Password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message id="connectedDevices">
        <source>Connected Devices</source>
        <translation>연결된 기기</translation>
    </message>
    <message id="connectedDevicesSubtitle">
        <source>Real-time peer connections</source>
        <translation>실시간 P2P 연결</translation>
    </message>
    <message id="cooking">
        <source>Cooking</source>
        <translation>조리 중</translation>
    </message>
    <message id="copyright">
        <source>© 2026 Tablebee
All rights reserved.</source>
        <translation>© 2026 Tablebee
All rights reserved.</translation>
    </message>
    <message id="couldNotOpenAppStore">
        <source>Could not open app store</source>
        <translation>앱 스토어를 열 수 없습니다</translation>
    </message>
    <message id="count">
        <source>Count</source>
        <translation>수량</translation>
    </message>
    <message id="createNewOrder">
        <source>New Order</source>
        <translation>새 주문</translation>
    </message>
    <message id="creatingBackup">
        <source>Creating backup...</source>
        <translation>백업 생성 중...</translation>
    </message>
    <message id="currentPassword">
        <source>Current Password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message id="currentPasswordIncorrect">
        <source>Current password is incorrect</source>
        <translation>현재 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message id="customBranding">
        <source>Custom Branding</source>
        <translation>맞춤 브랜딩</translation>
    </message>
    <message id="customBrandingSubtitleFull">
        <source>Logo, colors &amp; custom receipt design</source>
        <translation>로고, 색상 및 영수증 디자인</translation>
    </message>
    <message id="customBrandingTitle">
        <source>Custom Branding</source>
        <translation>맞춤 브랜딩</translation>
    </message>
    <message id="dailyBreakdown">
        <source>Daily Breakdown</source>
        <translation>일별 내역</translation>
    </message>
    <message id="dailyOrderLimitReached">
        <source>Maximum orders per device per day reached (999). Contact support or use a different device.</source>
        <translation>기기당 하루 최대 주문 수(999건)에 도달했습니다. 지원팀에 문의하거나 다른 기기를 사용하세요.</translation>
    </message>
    <message id="dataManagementSection">
        <source>Data Management</source>
        <translation>데이터 관리</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message id="defaultPasswordIs">
        <source>Default password: %1</source>
        <translation>기본 비밀번호: %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="deleteCategoryConfirm">
        <source>Delete category "%1"?</source>
        <translation>‘%1’ 카테고리를 삭제할까요?</translation>
    </message>
    <message id="deleteDish">
        <source>Delete Dish</source>
        <translation>메뉴 삭제</translation>
    </message>
    <message id="deleteFailed">
        <source>Delete failed</source>
        <translation>삭제하지 못했습니다</translation>
    </message>
    <message id="deleteStaffConfirm">
        <source>Delete %1?</source>
        <translation>%1 직원을 삭제할까요?</translation>
    </message>
    <message id="deleteSucceeded">
        <source>Delete succeeded</source>
        <translation>삭제했습니다</translation>
    </message>
    <message id="deliveryInKitchen">
        <source>In the kitchen</source>
        <translation>주방에 전달됨</translation>
    </message>
    <message id="deliveryLate">
        <source>Not confirmed by the kitchen</source>
        <translation>주방에서 확인되지 않음</translation>
    </message>
    <message id="deliverySent">
        <source>Sent</source>
        <translation>전송됨</translation>
    </message>
    <message id="devicesConnected" numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>기기 %n대 연결됨</numerusform>
        </translation>
    </message>
    <message id="dishAdded">
        <source>Dish added</source>
        <translation>메뉴를 추가했습니다</translation>
    </message>
    <message id="dishDeleted">
        <source>Dish deleted</source>
        <translation>메뉴를 삭제했습니다</translation>
    </message>
    <message id="dishes">
        <source>Dishes</source>
        <translation>메뉴</translation>
    </message>
    <message id="dishesCount">
        <source>%1 dishes</source>
        <translation>메뉴 %1개</translation>
    </message>
    <message id="dishName">
        <source>Dish Name</source>
        <translation>메뉴 이름</translation>
    </message>
    <message id="dishPhoto">
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message id="dishStatsWillAppearHere">
        <source>Dish sales statistics will appear here once you have completed orders</source>
        <translation>완료된 주문이 생기면 메뉴별 판매 통계가 여기에 표시됩니다</translation>
    </message>
    <message id="dishUpdated">
        <source>Dish updated!</source>
        <translation>메뉴를 수정했습니다!</translation>
    </message>
    <message id="editDish">
        <source>Edit Dish</source>
        <translation>메뉴 수정</translation>
    </message>
    <message id="emailNotAvailable">
        <source>Email Not Available</source>
        <translation>이메일을 사용할 수 없음</translation>
    </message>
    <message id="enterAdminPassword">
        <source>Enter Admin Password</source>
        <translation>관리자 비밀번호 입력</translation>
    </message>
    <message id="enterAdminPasswordHint">
        <source>Enter admin password</source>
        <translation>관리자 비밀번호를 입력하세요</translation>
    </message>
    <message id="enterButton">
        <source>Enter</source>
        <translation>들어가기</translation>
    </message>
    <message id="enterCategoryName">
        <source>Enter category name</source>
        <translation>카테고리 이름을 입력하세요</translation>
    </message>
    <message id="enterCorrectInfo">
        <source>Please enter correct information</source>
        <translation>올바른 정보를 입력하세요</translation>
    </message>
    <message id="enterCorrectPassword">
        <source>Please enter correct password</source>
        <translation>올바른 비밀번호를 입력하세요</translation>
    </message>
    <message id="enterCurrentPasswordAndChooseNew">
        <source>Enter your current password and choose a new one</source>
        <translation>현재 비밀번호를 입력하고 새 비밀번호를 정하세요</translation>
    </message>
    <message id="enterNewPassword">
        <source>Enter new password</source>
        <translation>새 비밀번호를 입력하세요</translation>
    </message>
    <message id="enterRestaurantName">
        <source>Enter restaurant name</source>
        <translation>매장 이름을 입력하세요</translation>
    </message>
    <message id="enterYourCurrentPassword">
        <source>Enter your current password</source>
        <translation>현재 비밀번호를 입력하세요</translation>
    </message>
    <message id="errorChangingPassword">
        <source>Error changing password: %1</source>
        <translation>비밀번호 변경 중 오류: %1</translation>
    </message>
    <message id="errorLoadingCategories">
        <source>Error loading categories</source>
        <translation>카테고리를 불러오는 중 오류가 발생했습니다</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message id="errorOccurred">
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message id="errorSaving">
        <source>Error saving settings</source>
        <translation>설정 저장 중 오류가 발생했습니다</translation>
    </message>
    <message id="example20PercentOff">
        <source>e.g., 20% off</source>
        <translation>예: 20% 할인</translation>
    </message>
    <message id="exampleMonFri">
        <source>e.g., Mon-Fri</source>
        <translation>예: 월~금</translation>
    </message>
    <message id="examplePlate">
        <source>e.g., plate</source>
        <translation>예: 접시</translation>
    </message>
    <message id="existingOrderFound">
        <source>Existing Order Found</source>
        <translation>기존 주문 있음</translation>
    </message>
    <message id="existingOrderMessage">
        <source>There is an existing order for this table that hasn't been cooked yet. Would you like to add items to it or create a new order?</source>
        <translation>이 테이블에 아직 조리되지 않은 주문이 있습니다. 기존 주문에 추가할까요, 아니면 새 주문을 만들까요?</translation>
    </message>
    <message id="failedToDeleteDish">
        <source>Failed to delete dish</source>
        <translation>메뉴를 삭제하지 못했습니다</translation>
    </message>
    <message id="failedToPickImage">
        <source>Failed to pick image: %1</source>
        <translation>이미지를 선택하지 못했습니다: %1</translation>
    </message>
    <message id="failedToSaveDish">
        <source>Failed to save dish</source>
        <translation>메뉴를 저장하지 못했습니다</translation>
    </message>
    <message id="features">
        <source>Features</source>
        <translation>기능</translation>
    </message>
    <message id="fivePlatforms">
        <source>5 Platforms (iOS, Android, macOS, Windows, Linux)</source>
        <translation>5개 플랫폼(iOS, Android, macOS, Windows, Linux)</translation>
    </message>
    <message id="footerMessage">
        <source>Footer Message</source>
        <translation>하단 문구</translation>
    </message>
    <message id="generalNote">
        <source>General Note</source>
        <translation>전체 요청사항</translation>
    </message>
    <message id="goBack">
        <source>Go Back</source>
        <translation>돌아가기</translation>
    </message>
    <message id="headerMessage">
        <source>Header Message</source>
        <translation>상단 문구</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>비밀번호 숨기기</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>내역</translation>
    </message>
    <message id="hot">
        <source>HOT</source>
        <translation>인기</translation>
    </message>
    <message id="hotSale">
        <source>Hot Sale</source>
        <translation>인기 메뉴</translation>
    </message>
    <message id="incorrectPasswordTryAgain">
        <source>Incorrect password. Please try again.</source>
        <translation>비밀번호가 틀렸습니다. 다시 시도하세요.</translation>
    </message>
    <message id="infoSection">
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message id="invalid">
        <source>Invalid</source>
        <translation>올바르지 않음</translation>
    </message>
    <message id="items">
        <source>Items</source>
        <translation>품목</translation>
    </message>
    <message id="itemsAddedToOrder">
        <source>Items added to order %1</source>
        <translation>주문 %1에 품목을 추가했습니다</translation>
    </message>
    <message id="itemsCount">
        <source>%1 items</source>
        <translation>%1개 품목</translation>
    </message>
    <message id="kitchenModule">
        <source>Kitchen Module</source>
        <translation>주방 기능</translation>
    </message>
    <message id="lightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>라이트/다크 테마</translation>
    </message>
    <message id="manageAppAndData">
        <source>Manage app and data</source>
        <translation>앱 및 데이터 관리</translation>
    </message>
    <message id="manageCategories">
        <source>Manage Categories</source>
        <translation>카테고리 관리</translation>
    </message>
    <message id="manageCategoriesSubtitle">
        <source>Add and delete dish categories</source>
        <translation>메뉴 카테고리 추가 및 삭제</translation>
    </message>
    <message id="manageDishes">
        <source>Manage Dishes</source>
        <translation>메뉴 관리</translation>
    </message>
    <message id="manageDishesSubtitle">
        <source>Add, edit, and delete dishes</source>
        <translation>메뉴 추가, 수정 및 삭제</translation>
    </message>
    <message id="manageStaff">
        <source>Manage Staff</source>
        <translation>직원 관리</translation>
    </message>
    <message id="manageStaffSubtitle">
        <source>Add, edit, and delete staff members</source>
        <translation>직원 추가, 수정 및 삭제</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message id="markAsPopularItem">
        <source>Mark as popular item</source>
        <translation>인기 메뉴로 표시</translation>
    </message>
    <message id="markAsReady">
        <source>Mark as Ready</source>
        <translation>조리 완료로 표시</translation>
    </message>
    <message id="markReadyFailed">
        <source>Order %1 is ready here but could not be saved</source>
        <translation>주문 %1은(는) 여기서 완료로 표시되었지만 저장하지 못했습니다</translation>
    </message>
    <message id="month">
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message id="moreItems">
        <source>+ %1 more items...</source>
        <translation>외 %1개 품목...</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="newItem">
        <source>NEW</source>
        <translation>신메뉴</translation>
    </message>
    <message id="newOrderSound">
        <source>Sound for new orders</source>
        <translation>새 주문 알림음</translation>
    </message>
    <message id="newPassword">
        <source>New Password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message id="newPasswordsDoNotMatch">
        <source>New passwords do not match</source>
        <translation>새 비밀번호가 일치하지 않습니다</translation>
    </message>
    <message id="noCategoriesAvailable">
        <source>No categories available. Please add categories first.</source>
        <translation>카테고리가 없습니다. 먼저 카테고리를 추가하세요.</translation>
    </message>
    <message id="noDevicesFound">
        <source>No other devices found. Make sure other devices are running and connected.</source>
        <translation>다른 기기를 찾지 못했습니다. 다른 기기가 실행 중이고 연결되어 있는지 확인하세요.</translation>
    </message>
    <message id="noDishDataYet">
        <source>No dish data yet</source>
        <translation>아직 메뉴 데이터가 없습니다</translation>
    </message>
    <message id="noDishes">
        <source>No dishes</source>
        <translation>메뉴 없음</translation>
    </message>
    <message id="noDishesAvailable">
        <source>No dishes available</source>
        <translation>주문 가능한 메뉴가 없습니다</translation>
    </message>
    <message id="noOrders">
        <source>No orders</source>
        <translation>주문 없음</translation>
    </message>
    <message id="noPasswordRequiredFor">
        <source>No password required for %1</source>
        <translation>%1 님은 비밀번호가 필요 없습니다</translation>
    </message>
    <message id="noPhoto">
        <source>No photo</source>
        <translation>사진 없음</translation>
    </message>
    <message id="noSalesData">
        <source>No sales data available</source>
        <translation>매출 데이터가 없습니다</translation>
    </message>
    <message id="noStaff">
        <source>No staff</source>
        <translation>직원 없음</translation>
    </message>
    <message id="noStaffDataYet">
        <source>No staff data yet</source>
        <translation>아직 직원 데이터가 없습니다</translation>
    </message>
    <message id="noStaffSelected">
        <source>No staff selected</source>
        <translation>선택된 직원 없음</translation>
    </message>
    <message id="noStock">
        <source>No stock</source>
        <translation>재고 없음</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>요청사항</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>주문</translation>
    </message>
    <message id="orderAgeMinutes" numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message id="orderFailed">
        <source>Order failed</source>
        <translation>주문 실패</translation>
    </message>
    <message id="ordering">
        <source>Ordering</source>
        <translation>주문하기</translation>
    </message>
    <message id="orderNumber">
        <source>Order Number</source>
        <translation>주문 번호</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>주문</translation>
    </message>
    <message id="ordersCount">
        <source>%1 orders</source>
        <translation>주문 %1건</translation>
    </message>
    <message id="orderSucceeded">
        <source>Order succeeded</source>
        <translation>주문 완료</translation>
    </message>
    <message id="outOfStock">
        <source>Out of stock</source>
        <translation>품절</translation>
    </message>
    <message id="paid">
        <source>Paid</source>
        <translation>결제 완료</translation>
    </message>
    <message id="passwordCannotContainSpaces">
        <source>Password cannot contain spaces</source>
        <translation>비밀번호에는 공백을 넣을 수 없습니다</translation>
    </message>
    <message id="passwordChangedSuccessfully">
        <source>Password changed successfully!</source>
        <translation>비밀번호를 변경했습니다!</translation>
    </message>
    <message id="passwordLabel">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="passwordMustBeAtLeast4Characters">
        <source>Password must be at least 4 characters</source>
        <translation>비밀번호는 4자 이상이어야 합니다</translation>
    </message>
    <message id="passwordRequirements">
        <source>Password must be at least 4 characters and cannot contain spaces</source>
        <translation>비밀번호는 4자 이상이어야 하며 공백을 넣을 수 없습니다</translation>
    </message>
    <message id="passwordsDoNotMatch">
        <source>Passwords do not match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message id="paymentFailed">
        <source>Payment failed</source>
        <translation>결제 실패</translation>
    </message>
    <message id="paymentProcessed">
        <source>Payment processed successfully</source>
        <translation>결제를 완료했습니다</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>결제 대기</translation>
    </message>
    <message id="pickADate">
        <source>Pick a Date</source>
        <translation>날짜 선택</translation>
    </message>
    <message id="platform">
        <source>Platform</source>
        <translation>플랫폼</translation>
    </message>
    <message id="pleaseAddStaffFirst">
        <source>Please add staff first</source>
        <translation>먼저 직원을 추가하세요</translation>
    </message>
    <message id="pleaseConfirmNewPassword">
        <source>Please confirm new password</source>
        <translation>새 비밀번호를 한 번 더 입력하세요</translation>
    </message>
    <message id="pleaseEnterCurrentPassword">
        <source>Please enter current password</source>
        <translation>현재 비밀번호를 입력하세요</translation>
    </message>
    <message id="pleaseEnterDishName">
        <source>Please enter dish name</source>
        <translation>메뉴 이름을 입력하세요</translation>
    </message>
    <message id="pleaseEnterNewPassword">
        <source>Please enter new password</source>
        <translation>새 비밀번호를 입력하세요</translation>
    </message>
    <message id="pleaseEnterPassword">
        <source>Please enter password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message id="pleaseEnterTableNumber">
        <source>Please enter table number</source>
        <translation>테이블 번호를 입력하세요</translation>
    </message>
    <message id="pleaseSelectCategory">
        <source>Please select a category</source>
        <translation>카테고리를 선택하세요</translation>
    </message>
    <message id="pleaseSendFeedbackTo">
        <source>Please send your feedback to:
%1</source>
        <translation>의견은 아래 주소로 보내 주세요:
%1</translation>
    </message>
    <message id="pleaseVisitAgain">
        <source>Please visit again!</source>
        <translation>또 방문해 주세요!</translation>
    </message>
    <message id="predefinedAlcohol">
        <source>Alcohol</source>
        <translation>주류</translation>
    </message>
    <message id="predefinedBeverage">
        <source>Beverage</source>
        <translation>음료</translation>
    </message>
    <message id="predefinedDessert">
        <source>Dessert</source>
        <translation>디저트</translation>
    </message>
    <message id="predefinedFish">
        <source>Fish</source>
        <translation>생선</translation>
    </message>
    <message id="predefinedMain">
        <source>Main</source>
        <translation>메인</translation>
    </message>
    <message id="predefinedMeat">
        <source>Meat</source>
        <translation>고기</translation>
    </message>
    <message id="predefinedSide">
        <source>Side</source>
        <translation>사이드</translation>
    </message>
    <message id="predefinedSoup">
        <source>Soup</source>
        <translation>국/탕</translation>
    </message>
    <message id="predefinedVegetable">
        <source>Vegetable</source>
        <translation>채소</translation>
    </message>
    <message id="prepareAndCookOrders">
        <source>Prepare and cook orders</source>
        <translation>주문 준비 및 조리</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>가격</translation>
    </message>
    <message id="primaryColor">
        <source>Primary Color</source>
        <translation>기본 색상</translation>
    </message>
    <message id="processPayment">
        <source>Process Payment</source>
        <translation>결제하기</translation>
    </message>
    <message id="processPaymentConfirm">
        <source>Process payment for %1?</source>
        <translation>%1 주문을 결제할까요?</translation>
    </message>
    <message id="processPaymentsCheckout">
        <source>Process payments and checkout</source>
        <translation>결제 및 계산</translation>
    </message>
    <message id="promo">
        <source>PROMO</source>
        <translation>할인</translation>
    </message>
    <message id="promoPrice">
        <source> (Promo: $%1)</source>
        <translation> (할인가: $%1)</translation>
    </message>
    <message id="promotion">
        <source>Promotion</source>
        <translation>할인</translation>
    </message>
    <message id="promotionInfo">
        <source>Promotion Info</source>
        <translation>할인 정보</translation>
    </message>
    <message id="promotionOptional">
        <source>Promotion (Optional)</source>
        <translation>할인(선택)</translation>
    </message>
    <message id="promotionPeriod">
        <source>Promotion Period</source>
        <translation>할인 기간</translation>
    </message>
    <message id="promotionPrice">
        <source>Promotion Price</source>
        <translation>할인가</translation>
    </message>
    <message id="rateAppSubtitle">
        <source>Help us improve by rating on the App Store</source>
        <translation>App Store에서 평가를 남겨 개선에 도움을 주세요</translation>
    </message>
    <message id="rateThisApp">
        <source>Rate This App</source>
        <translation>앱 평가하기</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>조리 완료</translation>
    </message>
    <message id="realtimeMessaging">
        <source>Real-time Messaging</source>
        <translation>실시간 메시지</translation>
    </message>
    <message id="receiptDesign">
        <source>Receipt Design</source>
        <translation>영수증 디자인</translation>
    </message>
    <message id="receiptPreviewBeefSteak">
        <source>Beef Steak</source>
        <translation>비프스테이크</translation>
    </message>
    <message id="receiptPreviewOrderNumber">
        <source>Order #20241123-001-001</source>
        <translation>주문 #20241123-001-001</translation>
    </message>
    <message id="receiptPreviewSoda">
        <source>Soda</source>
        <translation>탄산음료</translation>
    </message>
    <message id="receiptPreviewTableNumber">
        <source>Table 5</source>
        <translation>테이블 5</translation>
    </message>
    <message id="receiptPreviewTotal">
        <source>Total: $26.00</source>
        <translation>합계: $26.00</translation>
    </message>
    <message id="reEnterNewPassword">
        <source>Re-enter new password</source>
        <translation>새 비밀번호 다시 입력</translation>
    </message>
    <message id="removePhoto">
        <source>Remove Photo</source>
        <translation>사진 삭제</translation>
    </message>
    <message id="reportsAnalyticsSection">
        <source>Reports &amp; Analytics</source>
        <translation>보고서 및 분석</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <translation>필수</translation>
    </message>
    <message id="restaurantInfoSection">
        <source>Restaurant Info</source>
        <translation>매장 정보</translation>
    </message>
    <message id="restaurantLogo">
        <source>Restaurant Logo</source>
        <translation>매장 로고</translation>
    </message>
    <message id="restaurantName">
        <source>Restaurant Name</source>
        <translation>매장 이름</translation>
    </message>
    <message id="restaurantNameUpdated">
        <source>Restaurant name updated</source>
        <translation>매장 이름을 변경했습니다</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message id="restoreCancelled">
        <source>Restore cancelled or failed</source>
        <translation>복원이 취소되었거나 실패했습니다</translation>
    </message>
    <message id="restoreDatabase">
        <source>Restore Database</source>
        <translation>데이터베이스 복원</translation>
    </message>
    <message id="restoreDatabaseConfirm">
        <source>This will replace all current data with the backup data. This action cannot be undone.

Do you want to continue?</source>
        <translation>현재 데이터가 모두 백업 데이터로 바뀝니다. 이 작업은 되돌릴 수 없습니다.

계속할까요?</translation>
    </message>
    <message id="restoreDatabaseSubtitle">
        <source>Import data from backup file</source>
        <translation>백업 파일에서 데이터 가져오기</translation>
    </message>
    <message id="restoreError">
        <source>Error restoring database: %1</source>
        <translation>데이터베이스 복원 중 오류: %1</translation>
    </message>
    <message id="restoreSuccess">
        <source>Database restored successfully!

Please restart the app for changes to take effect.</source>
        <translation>데이터베이스를 복원했습니다!

변경 사항을 적용하려면 앱을 다시 시작하세요.</translation>
    </message>
    <message id="restoringDatabase">
        <source>Restoring database...</source>
        <translation>데이터베이스 복원 중...</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="roleCounter">
        <source>Counter</source>
        <translation>계산대</translation>
    </message>
    <message id="roleKitchen">
        <source>Kitchen</source>
        <translation>주방</translation>
    </message>
    <message id="roleSettings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="roleWaiter">
        <source>Order</source>
        <translation>주문</translation>
    </message>
    <message id="roleWaiterSubtitle">
        <source>Take orders at the tables</source>
        <translation>테이블에서 주문 받기</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>매출</translation>
    </message>
    <message id="salesTrend">
        <source>Sales Trend</source>
        <translation>매출 추이</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message id="secondaryColor">
        <source>Secondary Color</source>
        <translation>보조 색상</translation>
    </message>
    <message id="securitySection">
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message id="selectADate">
        <source>Select a Date</source>
        <translation>날짜 선택</translation>
    </message>
    <message id="selectColor">
        <source>Select Color</source>
        <translation>색상 선택</translation>
    </message>
    <message id="selectDateToViewBills">
        <source>Select date to view bills</source>
        <translation>계산서를 볼 날짜를 선택하세요</translation>
    </message>
    <message id="selectedDateWithValue">
        <source>Selected: %1</source>
        <translation>선택한 날짜: %1</translation>
    </message>
    <message id="selectYourRole">
        <source>Select your role</source>
        <translation>역할을 선택하세요</translation>
    </message>
    <message id="sendFeedback">
        <source>Send Feedback</source>
        <translation>의견 보내기</translation>
    </message>
    <message id="sendFeedbackSubtitle">
        <source>Share your thoughts and suggestions</source>
        <translation>생각과 제안을 들려주세요</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="showAll">
        <source>Show All</source>
        <translation>모두 보기</translation>
    </message>
    <message id="showCategories">
        <source>Show Categories</source>
        <translation>카테고리 보기</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>비밀번호 표시</translation>
    </message>
    <message id="soldOut">
        <source>Sold out</source>
        <translation>품절</translation>
    </message>
    <message id="staff">
        <source>Staff</source>
        <translation>직원</translation>
    </message>
    <message id="staffAdded">
        <source>Staff added</source>
        <translation>직원을 추가했습니다</translation>
    </message>
    <message id="staffCode">
        <source>Staff Code</source>
        <translation>직원 코드</translation>
    </message>
    <message id="staffCodeExists">
        <source>Staff code already exists</source>
        <translation>이미 있는 직원 코드입니다</translation>
    </message>
    <message id="staffName">
        <source>Staff Name</source>
        <translation>직원 이름</translation>
    </message>
    <message id="staffPerformanceMetrics">
        <source>Staff performance metrics</source>
        <translation>직원 실적 지표</translation>
    </message>
    <message id="staffStatsWillAppearHere">
        <source>Staff performance statistics will appear here once you have completed orders</source>
        <translation>완료된 주문이 생기면 직원 실적 통계가 여기에 표시됩니다</translation>
    </message>
    <message id="status">
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message id="statusConnecting">
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message id="statusOffline">
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message id="statusOnline">
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message id="statusReconnecting">
        <source>Connection lost – reconnecting…</source>
        <translation>연결 끊김 – 다시 연결하는 중…</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed: %1</source>
        <translation>동기화 실패: %1</translation>
    </message>
    <message id="syncingWithDevices">
        <source>Syncing with devices...</source>
        <translation>기기와 동기화 중...</translation>
    </message>
    <message id="syncRequestSent">
        <source>Sync request sent to %1 device(s)</source>
        <translation>기기 %1대에 동기화 요청을 보냈습니다</translation>
    </message>
    <message id="syncSection">
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message id="syncWithDevices">
        <source>Sync with Other Devices</source>
        <translation>다른 기기와 동기화</translation>
    </message>
    <message id="syncWithDevicesSubtitle">
        <source>Synchronize data across devices</source>
        <translation>기기 간 데이터 동기화</translation>
    </message>
    <message id="systemDefault">
        <source>System Default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message id="systemSettings">
        <source>System Settings</source>
        <translation>시스템 설정</translation>
    </message>
    <message id="table">
        <source>Table</source>
        <translation>테이블</translation>
    </message>
    <message id="tableNumber">
        <source>Table Number</source>
        <translation>테이블 번호</translation>
    </message>
    <message id="tableWithNumber">
        <source>Table %1</source>
        <translation>테이블 %1</translation>
    </message>
    <message id="tapToAddDish">
        <source>Tap the + button below to add your first dish</source>
        <translation>아래의 + 버튼을 눌러 첫 메뉴를 추가하세요</translation>
    </message>
    <message id="temporarilyUnavailable">
        <source>Temporarily unavailable</source>
        <translation>일시 품절</translation>
    </message>
    <message id="thankYouForDiningWithUs">
        <source>Thank you for dining with us!</source>
        <translation>이용해 주셔서 감사합니다!</translation>
    </message>
    <message id="thankYouMessage">
        <source>Thank you message</source>
        <translation>감사 문구</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message id="themeFollowSystem">
        <source>Follow system</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message id="thisActionRequiresAdminPrivileges">
        <source>This action requires admin privileges</source>
        <translation>이 작업에는 관리자 권한이 필요합니다</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message id="totalPrice">
        <source>Total Price</source>
        <translation>총액</translation>
    </message>
    <message id="totalRevenue">
        <source>Total Revenue</source>
        <translation>총매출</translation>
    </message>
    <message id="twentyTwoLanguages">
        <source>22 Languages</source>
        <translation>22개 언어</translation>
    </message>
    <message id="unit">
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message id="verifying">
        <source>Verifying...</source>
        <translation>확인 중...</translation>
    </message>
    <message id="waiter">
        <source>Waiter</source>
        <translation>홀 직원</translation>
    </message>
    <message id="waiterModule">
        <source>Waiter Module</source>
        <translation>주문 기능</translation>
    </message>
    <message id="week">
        <source>Week</source>
        <translation>주</translation>
    </message>
    <message id="welcomeMessage">
        <source>Welcome to Tablebee</source>
        <translation>테이블비에 오신 것을 환영합니다</translation>
    </message>
    <message id="youNeedCurrentPasswordToChange">
        <source>You need to enter your current password to change it</source>
        <translation>비밀번호를 변경하려면 현재 비밀번호를 입력해야 합니다</translation>
    </message>
    <message id="categoryAddFailed">
        <source>Could not add the category</source>
        <translation>카테고리를 추가할 수 없습니다</translation>
    </message>
    <message id="deletedCategory">
        <source>%1 (deleted)</source>
        <translation>%1 (삭제됨)</translation>
    </message>
    <message id="dishNameTaken">
        <source>This category already has a dish of this name</source>
        <translation>이 카테고리에 같은 이름의 요리가 이미 있습니다</translation>
    </message>
    <message id="dishNotFound">
        <source>This dish no longer exists</source>
        <translation>이 요리는 더 이상 존재하지 않습니다</translation>
    </message>
    <message id="mustNotBeNegative">
        <source>Must not be negative</source>
        <translation>음수일 수 없습니다</translation>
    </message>
    <message id="notAnImage">
        <source>the file is not an image</source>
        <translation>파일이 이미지가 아닙니다</translation>
    </message>
    <message id="staffAddFailed">
        <source>Could not add the staff member</source>
        <translation>직원을 추가할 수 없습니다</translation>
    </message>
    <message id="settingNotSaved">
        <source>The setting could not be saved.</source>
        <translation>설정을 저장할 수 없습니다.</translation>
    </message>
    <message id="tooManyWrongPasswords">
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>잘못된 비밀번호를 너무 많이 입력했습니다. %1초 후에 다시 시도하세요.</translation>
    </message>
    <message id="passwordNotChanged">
        <source>The password could not be changed.</source>
        <translation>비밀번호를 변경할 수 없습니다.</translation>
    </message>
    <message id="initialPasswordNotice">
        <source>The admin password is still the initial one. Please change it.</source>
        <translation>관리자 비밀번호가 아직 초기 비밀번호입니다. 변경해 주세요.</translation>
    </message>
    <message id="builtInKeyNotice">
        <source>This device uses the built-in restaurant key. Set a key of your own on every device.</source>
        <translation>이 기기는 기본 제공 레스토랑 키를 사용합니다. 모든 기기에 고유한 키를 설정하세요.</translation>
    </message>
    <message id="restaurantKey">
        <source>Restaurant Key</source>
        <translation>레스토랑 키</translation>
    </message>
    <message id="restaurantKeySubtitle">
        <source>The key all devices of the restaurant share</source>
        <translation>레스토랑의 모든 기기가 공유하는 키</translation>
    </message>
    <message id="restaurantKeyExplanation">
        <source>Every device of this restaurant must use the same key. Devices with another key cannot read this device's messages, and it cannot read theirs.</source>
        <translation>이 레스토랑의 모든 기기는 같은 키를 사용해야 합니다. 다른 키를 가진 기기는 이 기기의 메시지를 읽을 수 없고, 이 기기도 그 기기들의 메시지를 읽을 수 없습니다.</translation>
    </message>
    <message id="currentKey">
        <source>Current key</source>
        <translation>현재 키</translation>
    </message>
    <message id="generateKey">
        <source>Generate a New Key</source>
        <translation>새 키 생성</translation>
    </message>
    <message id="useThisKey">
        <source>Use This Key</source>
        <translation>이 키 사용</translation>
    </message>
    <message id="enterRestaurantKey">
        <source>Key from another device</source>
        <translation>다른 기기의 키</translation>
    </message>
    <message id="useTypedKey">
        <source>Use the Typed Key</source>
        <translation>입력한 키 사용</translation>
    </message>
    <message id="pleaseEnterRestaurantKey">
        <source>Please enter a key</source>
        <translation>키를 입력하세요</translation>
    </message>
    <message id="restaurantKeyTooShort">
        <source>The key must be at least %1 characters long</source>
        <translation>키는 %1자 이상이어야 합니다</translation>
    </message>
    <message id="restaurantKeyIsBuiltIn">
        <source>This is the built-in key. Choose another one.</source>
        <translation>기본 제공 키입니다. 다른 키를 선택하세요.</translation>
    </message>
    <message id="restaurantKeySaved">
        <source>Restaurant key saved. Use the same key on every device.</source>
        <translation>레스토랑 키를 저장했습니다. 모든 기기에서 같은 키를 사용하세요.</translation>
    </message>
    <message id="restaurantKeyNotSaved">
        <source>The key could not be saved.</source>
        <translation>키를 저장할 수 없습니다.</translation>
    </message>
    <message id="syncNoAnswer">
        <source>No device answered in time. Check that the other devices are running and use the same restaurant key.</source>
        <translation>제시간에 응답한 기기가 없습니다. 다른 기기가 실행 중이고 같은 레스토랑 키를 사용하는지 확인하세요.</translation>
    </message>
    <message id="syncNothingNew">
        <source>%1 of %2 devices answered. Nothing new to merge.</source>
        <translation>%2대 중 %1대가 응답했습니다. 병합할 새 데이터가 없습니다.</translation>
    </message>
    <message id="syncMerged">
        <source>%1 of %2 devices answered. New dishes: %3, changed dishes: %4, new categories: %5, new staff: %6, new or changed bills: %7.</source>
        <translation>%2대 중 %1대가 응답했습니다. 새 요리: %3, 변경된 요리: %4, 새 카테고리: %5, 새 직원: %6, 새로 생기거나 변경된 계산서: %7.</translation>
    </message>
    <message id="syncMergeFailed">
        <source>The other devices' data could not be merged.</source>
        <translation>다른 기기의 데이터를 병합할 수 없습니다.</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message id="languageChineseSimplified">
        <source>Chinese (Simplified)</source>
        <translation>중국어(간체)</translation>
    </message>
    <message id="languageChineseTraditional">
        <source>Chinese (Traditional)</source>
        <translation>중국어(번체)</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message id="languageKorean">
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message id="languageThai">
        <source>Thai</source>
        <translation>태국어</translation>
    </message>
    <message id="languageVietnamese">
        <source>Vietnamese</source>
        <translation>베트남어</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message id="languageCzech">
        <source>Czech</source>
        <translation>체코어</translation>
    </message>
    <message id="languageIndonesian">
        <source>Indonesian</source>
        <translation>인도네시아어</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message id="languageHindi">
        <source>Hindi</source>
        <translation>힌디어</translation>
    </message>
    <message id="languageTamil">
        <source>Tamil</source>
        <translation>타밀어</translation>
    </message>
    <message id="languageMalay">
        <source>Malay</source>
        <translation>말레이어</translation>
    </message>
    <message id="languageUkrainian">
        <source>Ukrainian</source>
        <translation>우크라이나어</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message id="languagePolish">
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message id="languageSlovak">
        <source>Slovak</source>
        <translation>슬로바키아어</translation>
    </message>
    <message id="languageArabic">
        <source>Arabic</source>
        <translation>아랍어</translation>
    </message>
    <message id="exportCsv">
        <source>Export CSV</source>
        <translation>CSV 내보내기</translation>
    </message>
    <message id="reportExported">
        <source>Report saved: %1</source>
        <translation>보고서를 저장했습니다: %1</translation>
    </message>
    <message id="reportExportFailed">
        <source>Could not save the report: %1</source>
        <translation>보고서를 저장할 수 없습니다: %1</translation>
    </message>
    <message id="reportPeriod">
        <source>Period</source>
        <translation>기간</translation>
    </message>
    <message id="reportAmount">
        <source>Amount</source>
        <translation>금액</translation>
    </message>
    <message id="reportDish">
        <source>Dish</source>
        <translation>요리</translation>
    </message>
    <message id="reportRevenue">
        <source>Revenue</source>
        <translation>매출</translation>
    </message>
    <message id="textTooLong">
        <source>Too long: at most %1 characters</source>
        <translation>너무 깁니다: 최대 %1자</translation>
    </message>
    <message id="messageTooLargeToSend">
        <source>Too large to send to the other devices; the change stays on this device only</source>
        <translation>너무 커서 다른 기기로 보낼 수 없습니다. 변경 사항은 이 기기에만 남습니다</translation>
    </message>
    <message id="backupDatabaseMissing">
        <source>Database file not found</source>
        <translation>데이터베이스 파일을 찾을 수 없습니다</translation>
    </message>
    <message id="backupWriteFailed">
        <source>The backup file could not be written</source>
        <translation>백업 파일을 쓸 수 없습니다</translation>
    </message>
    <message id="backupFileNotFound">
        <source>Backup file not found</source>
        <translation>백업 파일을 찾을 수 없습니다</translation>
    </message>
    <message id="backupNotZip">
        <source>The chosen file is not a zip archive</source>
        <translation>선택한 파일이 zip 압축 파일이 아닙니다</translation>
    </message>
    <message id="backupNoDatabase">
        <source>No database file found in backup</source>
        <translation>백업에서 데이터베이스 파일을 찾을 수 없습니다</translation>
    </message>
    <message id="backupTooLarge">
        <source>The database in the backup is larger than %1</source>
        <translation>백업의 데이터베이스가 %1보다 큽니다</translation>
    </message>
    <message id="backupNotValid">
        <source>The backup does not hold an intact Tablebee database</source>
        <translation>백업에 온전한 Tablebee 데이터베이스가 없습니다</translation>
    </message>
    <message id="backupTooNew">
        <source>The backup was made by a newer version of Tablebee</source>
        <translation>이 백업은 더 새로운 버전의 Tablebee로 만들어졌습니다</translation>
    </message>
    <message id="backupNotPutInPlace">
        <source>The restored database could not be put in place; the current data is unchanged</source>
        <translation>복원한 데이터베이스를 적용할 수 없습니다. 현재 데이터는 변경되지 않았습니다</translation>
    </message>
    <message id="saveBackupTitle">
        <source>Save backup</source>
        <translation>백업 저장</translation>
    </message>
    <message id="chooseBackupTitle">
        <source>Choose backup file</source>
        <translation>백업 파일 선택</translation>
    </message>
    <message id="logoFileTooLarge">
        <source>the file is larger than 5 MB</source>
        <translation>파일이 5MB보다 큽니다</translation>
    </message>
    <message id="brandingLoadFailed">
        <source>The saved branding settings could not be read. Saving is turned off so that they are not overwritten.</source>
        <translation>저장된 브랜딩 설정을 읽을 수 없습니다. 덮어쓰지 않도록 저장이 꺼져 있습니다.</translation>
    </message>
    <message id="connectionRoom">
        <source>Room: %1</source>
        <translation>룸: %1</translation>
    </message>
    <message id="syncProgress">
        <source>%1 of %2 records received</source>
        <translation>%2개 중 %1개 레코드 수신됨</translation>
    </message>
</context>
</TS>

*<S> Contact list
* Lists the contacts of one city
SET TALK OFF
USE CONTACTS INDEX CITY
STORE "BOLOGNA" TO mcity
FIND &mcity
DO WHILE CITY = mcity .AND. .NOT. EOF()
   ? NAME, PHONE
   SKIP
ENDDO
*PAGE
*<S> Done
CLOSE DATABASES
RETURN

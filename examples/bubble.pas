program Bubble;
{<S> Sorting }
{ Sorts ten numbers with the bubble sort. }
const
  Count = 10;
var
  A: array[1..Count] of integer;
  I, J, T: integer;
begin
  for I := 1 to Count do
    A[I] := (I * 37) mod 11 + $1F;
{PAGE}
{<S> The sort }
  for I := 1 to Count - 1 do
    for J := 1 to Count - I do
      if A[J] > A[J + 1] then
      begin
        T := A[J]; A[J] := A[J + 1]; A[J + 1] := T
      end;
  for I := 1 to Count do
    write(A[I]: 4);
  writeln('  (sorted)')
end.
